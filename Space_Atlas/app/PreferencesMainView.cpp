/*
 * Assembles the preferences window's content: a title area with a tab bar above a container that
 * holds one page at a time. A tab change travels through the tab bar: selectTab only sets the
 * bar's index, and the bar's delegate callback turns the reported index back into a tab and calls
 * showTab, which swaps the pages. Pages that are not shown stay hidden as children of the main
 * view, so they survive the swap. Separately, the disk access page is refreshed whenever the
 * application becomes active.
 */
#include "Space_Atlas/app/PreferencesMainView.h"

#include "Space_Atlas/app/PreferencesGeneralView.h"
#include "Space_Atlas/app/PreferencesGrantAccessView.h"
#include "Space_Atlas/app/PreferencesToolBarGenerator.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "Space_Atlas/texts/PreferencesLocalizable.h"
#include "VLCocoaPackage/ColoredView.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/SignedIconsToolBarViewController.h"
#include "VLCommonCocoaControls/VCGUIConstants.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QVBoxLayout>

PreferencesMainView::PreferencesMainView(
    QWidget* parent, PreferencesGeneralView* generalView, PreferencesGrantAccessView* grantAccessView)
    : PopupWindowMainView(QRect(), parent)
    , m_generalView(generalView ? generalView : new PreferencesGeneralView(this))
    , m_grantAccessView(grantAccessView ? grantAccessView : new PreferencesGrantAccessView(this))
    , m_toolBarContainerView(new QWidget(this))
    , m_tabContainerView(new QWidget(this))
    , m_windowTitle(new AttributedTextLabel(this))
    , m_titlebarBackgroundView(new ColoredView(this))
    , m_toolBar(PreferencesToolBarGenerator::generate())
{
    // The pages wait hidden, owned here, until their tab is shown.
    for (QWidget* page : { static_cast<QWidget*>(m_generalView), static_cast<QWidget*>(m_grantAccessView) }) {
        // Pages passed in by the caller are taken over here as well, so they are destroyed with
        // this view.
        page->setParent(this);
        page->hide();
    }

    m_windowTitle->setAttributedStringValue(
        TextStyleApplierGenerator::generateWithColor(
            FigmaColor(FigmaColor::text_main__100percents_).color(), FigmaTextStyle::style32)
            ->convertString(PreferencesLocalizable::preferencesWindowTitle()));

    // The delegate is in place before any tab can be chosen through selectTab. The constructor
    // chooses none itself.
    m_toolBar->setDelegate(WeakReference<SignedIconsToolBarDelegate>(this));
    auto* toolBarLayout = new QVBoxLayout(m_toolBarContainerView);
    toolBarLayout->setContentsMargins(0, 0, 0, 0);
    toolBarLayout->addWidget(m_toolBar->view());
    // The bar places its tabs itself: the container takes their size and the bar's insets.
    const QMargins insets = m_toolBar->itemsInsets();
    m_toolBarContainerView->setFixedSize(m_toolBar->stackView()->sizeHint().grownBy(insets));

    // Using this view as the context ends the connection when the view is destroyed, so the
    // handler cannot run on a dead object.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            didBecomeActive();
    });

    setCornerRadius(VCGUIConstants::popupWindowCornerRadius);
    m_titlebarBackgroundView->setBackgroundColor(FigmaColor(FigmaColor::dark_3__24percents_).color());
    setDrawHeader(false);
    setDrawSolidBase(true);
    setGradientBorderConfig(
        PopupGradientBorderConfig { FigmaColor(FigmaColor::vcg_stroke_gradientcomponent0).color(),
            FigmaColor(FigmaColor::vcg_stroke_gradientcomponent1).color(), 1 });

    // The title area: the title under the window's buttons, the tab bar in the middle.
    m_titlebarBackgroundView->setFixedHeight(int(titleBarHeight));
    auto* titleArea = new QGridLayout(m_titlebarBackgroundView);
    titleArea->setContentsMargins(24, 8, 24, 8);
    // Equal stretch on the two outer columns shares the spare width between them, which keeps the
    // tab bar near the middle although only the left column has content.
    titleArea->setColumnStretch(0, 1);
    titleArea->setColumnStretch(2, 1);
    titleArea->addWidget(m_windowTitle, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    titleArea->addWidget(m_toolBarContainerView, 0, 1, Qt::AlignCenter);
    m_windowTitle->setMinimumWidth(110);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titlebarBackgroundView);
    // The container alone has a stretch factor, so it takes the height left below the fixed title
    // area.
    layout->addWidget(m_tabContainerView, 1);
    auto* tabLayout = new QVBoxLayout(m_tabContainerView);
    tabLayout->setContentsMargins(0, 0, 0, 0);
}

PreferencesMainView::~PreferencesMainView() = default;

PreferencesGeneralView* PreferencesMainView::generalView() const
{
    return m_generalView;
}

PreferencesGrantAccessView* PreferencesMainView::grantAccessView() const
{
    return m_grantAccessView;
}

void PreferencesMainView::selectTab(PreferencesMainViewTab tab)
{
    m_toolBar->setSelectedIndex(int(tab));
}

void PreferencesMainView::loadDefaultInformationForAllTabs()
{
    for (PreferencesMainViewTab tab : PreferencesMainViewTabs::allCases)
        if (PreferencesViewProtocol* page = pageProtocol(tab))
            page->loadDefaultInformation();
}

void PreferencesMainView::showTab(PreferencesMainViewTab tab)
{
    QLayout* tabLayout = m_tabContainerView->layout();
    // The search returns its own list, so moving pages out of the container inside the loop does
    // not disturb the iteration. Limiting it to direct children moves whole pages and leaves the
    // widgets inside them alone.
    for (QWidget* shown : m_tabContainerView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        tabLayout->removeWidget(shown);
        shown->hide();
        // Hands the page back to this view, so it stays owned while it is out of the container.
        shown->setParent(this);
    }
    QWidget* shownPage = page(tab);
    // The previous page is already out at this point, so a missing page leaves the container
    // empty.
    if (!shownPage)
        return;
    // Refreshed before it becomes visible, so the page does not first appear with old values.
    // Showing the same tab again refreshes it too.
    pageProtocol(tab)->updateData();
    tabLayout->addWidget(shownPage);
    shownPage->show();
}

// Empty both when the bar has no selection and when its index matches no tab.
std::optional<PreferencesMainViewTab> PreferencesMainView::selectedTab() const
{
    const std::optional<int> index = m_toolBar->selectedIndex();
    return index ? PreferencesMainViewTabs::fromRawValue(*index) : std::nullopt;
}

// Runs whichever tab is showing, so the disk access page is renewed even while hidden.
void PreferencesMainView::didBecomeActive()
{
    if (m_grantAccessView)
        m_grantAccessView->refresh();
}

void PreferencesMainView::onPressCloseButton()
{
    // A view with no parent window is its own window(); in that case nothing is closed.
    if (QWidget* shownWindow = window(); shownWindow && shownWindow != this)
        shownWindow->close();
}

QWidget* PreferencesMainView::page(PreferencesMainViewTab tab) const
{
    switch (tab) {
    case PreferencesMainViewTab::general:
        return m_generalView;
    case PreferencesMainViewTab::grantAccess:
        return m_grantAccessView;
    }
    return nullptr;
}

// Must cover the same tabs as page(): showTab checks only the widget for null and then uses this
// result unchecked. A tab added to just one of the two switches would break that.
PreferencesViewProtocol* PreferencesMainView::pageProtocol(PreferencesMainViewTab tab) const
{
    switch (tab) {
    case PreferencesMainViewTab::general:
        return m_generalView.data();
    case PreferencesMainViewTab::grantAccess:
        return m_grantAccessView.data();
    }
    return nullptr;
}

void PreferencesMainView::signedIconsToolBarDidChangeSelectedIndex(
    SignedIconsToolBarViewController&, std::optional<int> selectedIndex)
{
    // A cleared selection, like an index that matches no tab, leaves the current page in place.
    // The index is the tab's raw value, the same number selectTab passes to the bar.
    if (!selectedIndex)
        return;
    if (const auto tab = PreferencesMainViewTabs::fromRawValue(*selectedIndex))
        showTab(*tab);
}
