/*
 * Shows one category page at a time by moving a strip of pages behind a window one page wide. A
 * category arrives through setCurrentCategory, from the tool buttons or from outside;
 * showCurrentCategory then refreshes that page, updates the buttons, tells the delegate and moves
 * the strip. The buttons hold a weak reference to this object and read the current category back
 * from it, so the category must be stored before they are updated. m_viewWasLoaded decides whether
 * the strip jumps or slides.
 */
#include "VLCommonCocoaControls/DiskUsageDetailedInfoNavigationVC.h"

#include "VLCommonCocoaControls/AnimationGroup.h"
#include "VLCommonCocoaControls/AppIconButton.h"
#include "VLCommonCocoaControls/CustomSectionView.h"

#include <QHBoxLayout>

#include <cmath>

namespace {

constexpr int navigationMargin = 6;
constexpr int navigationButtonsHeight = AppIconButton::buttonHeight;
constexpr int navigationBackButtonSide = 24;

} // namespace

// The strip is a child of m_visibleArea, so that widget has to be created first. The delegate is
// also stored before the body runs, because the pages receive their copy of it during setup.
DiskUsageDetailedInfoNavigationVC::DiskUsageDetailedInfoNavigationVC(
    std::optional<WeakReference<DiskUsageDetailedViewDelegate>> delegate, QWidget* parent)
    : QWidget(parent)
    , m_backgroundView(new CustomSectionView(this))
    , m_visibleArea(new QWidget(this))
    , m_detailedInfoViewsStack(new QWidget(m_visibleArea))
    , m_appsButtonsStackView(new QWidget(this))
    , m_backBtn(new CustomButton(this))
    , m_delegate(std::move(delegate))
{
    auto* buttons = new QHBoxLayout(m_appsButtonsStackView);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(2);
    m_backBtn->setImagePosition(CustomButton::ImagePosition::ImageOnly);
    m_backBtn->setFixedSize(navigationBackButtonSide, navigationBackButtonSide);
    m_backBtn->awakeFromNib();
    connect(m_backBtn, &QAbstractButton::clicked, this, &DiskUsageDetailedInfoNavigationVC::backArrowPressed);
    setupDetailedInfoVCs();
    setupAppButtons();
}

void DiskUsageDetailedInfoNavigationVC::setupDetailedInfoVCs()
{
    for (const DiskUsageCategoryType category : DiskUsageCategory::allCases()) {
        auto* page = new DiskUsageDetailedInfoVC(m_detailedInfoViewsStack);
        m_detailedInfoVCs[category] = page;
        // The delegate goes in before the category, since setCategoryType refreshes the page at
        // once and asks the delegate for its result.
        page->setDelegate(m_delegate);
        page->setCategoryType(category);
        m_childViewWidth = page->viewWidth();
    }
}

void DiskUsageDetailedInfoNavigationVC::setupAppButtons()
{
    for (const DiskUsageCategoryType category : DiskUsageCategory::allCases()) {
        auto* button = new AppIconButton(m_appsButtonsStackView);
        button->setAppCategory(category);
        button->configure();
        button->awakeFromNib();
        button->setCurrentCategorySource(WeakReference<DiskUsageDetailedInfoCategorySource>(this));
        m_appsButtonsStackView->layout()->addWidget(button);
        m_appButtons[category] = button;
    }
}

std::shared_ptr<DiskUsageDetailedViewDelegate> DiskUsageDetailedInfoNavigationVC::delegate() const
{
    return m_delegate ? m_delegate->lock() : nullptr;
}

void DiskUsageDetailedInfoNavigationVC::setDelegate(
    std::optional<WeakReference<DiskUsageDetailedViewDelegate>> delegate)
{
    m_delegate = std::move(delegate);
}

void DiskUsageDetailedInfoNavigationVC::setCurrentCategory(DiskUsageCategoryType category)
{
    // Stored first, because the page lookup, the button selection and the slide target below all
    // read it.
    m_currentCategory = category;
    showCurrentCategory(m_viewWasLoaded);
}

void DiskUsageDetailedInfoNavigationVC::showCurrentCategory(bool animated)
{
    // The page is refreshed before the strip moves, so it slides in with its new content.
    if (const auto found = m_detailedInfoVCs.find(m_currentCategory); found != m_detailedInfoVCs.end())
        found->second->updateContent();
    updateAppButtonsSelection();
    if (const auto target = delegate())
        target->saveLastState(DiskUsageCategory::rawValue(m_currentCategory));
    slideToCurrentCategory(animated);
    // Set last: the first page is placed directly, and from then on setCurrentCategory asks for a
    // slide.
    m_viewWasLoaded = true;
}

void DiskUsageDetailedInfoNavigationVC::slideToCurrentCategory(bool animated)
{
    const double step = m_childViewWidth + stripSpacing;
    // A page and its gap take 320 + 10 = 330 with the default width, so raw value 2 puts the strip
    // at -660. This relies on raw values counting from 0 in the order of allCases(), the order in
    // which layoutContent places the pages.
    const double target = -(step * DiskUsageCategory::rawValue(m_currentCategory));
    if (!animated) {
        setStackViewLeading(target);
        return;
    }
    // The slide starts from the present offset, not from the place of the previous category.
    AnimationGroup::run(this, slideDuration,
        { { m_stackViewLeading, target, [this](double value) { setStackViewLeading(value); } } }, {},
        m_clock);
}

void DiskUsageDetailedInfoNavigationVC::setStackViewLeading(double leading)
{
    // The exact offset is kept and only the widget's position is rounded. layoutContent reads the
    // same field, so a resize leaves the strip where it was.
    m_stackViewLeading = leading;
    m_detailedInfoViewsStack->move(static_cast<int>(std::lround(leading)), 0);
}

void DiskUsageDetailedInfoNavigationVC::updateAppButtonsSelection()
{
    for (auto& [category, button] : m_appButtons) {
        const auto source = button->currentCategorySource();
        // A button without a live source or without a category can't be compared and keeps its
        // present state.
        if (!source || !button->appCategory())
            continue;
        button->setSelected(*button->appCategory() == source->currentCategory());
        button->showSelectionImage();
    }
}

void DiskUsageDetailedInfoNavigationVC::backArrowPressed()
{
    // Cleared before the delegate is told, so a category set during or after that call is placed
    // at once. The current category itself is kept.
    m_viewWasLoaded = false;
    if (const auto target = delegate())
        target->returnToOverallSection();
}

void DiskUsageDetailedInfoNavigationVC::setStyleConfigurator(std::optional<UIConfigurator> configurator)
{
    m_styleConfigurator = std::move(configurator);
    applyStyleConfigurator();
}

void DiskUsageDetailedInfoNavigationVC::applyStyleConfigurator()
{
    // Removing the style leaves the last applied look in place.
    if (!m_styleConfigurator)
        return;
    const UIConfigurator& style = *m_styleConfigurator;
    m_backgroundView->setBackgroundColor(style.backgroundColor.value_or(QColor(Qt::transparent)));
    m_backgroundView->setCornerRadius(style.cornerRadius);
    m_backgroundView->setBorderColor(style.borderColor.value_or(QColor(Qt::transparent)));
    m_backgroundView->setBorderWidth(style.borderWidth);
    m_backBtn->setImage(style.backButtonImage);
    m_backBtn->update();
    // Styling a page also refreshes its content, so this loop makes the pages ask their delegate
    // again.
    for (auto& [category, page] : m_detailedInfoVCs)
        page->setStyleConfigurator(style.detailedInfoVCUIConfigurator);
    // A category missing from the map keeps the image it had, and an entry without a button is
    // skipped.
    for (const auto& [category, image] : style.appIconStateImages)
        if (const auto found = m_appButtons.find(category); found != m_appButtons.end()) {
            found->second->setStateImage(image);
            found->second->showSelectionImage();
        }
    for (const auto& [category, image] : style.appIconSelectImages)
        if (const auto found = m_appButtons.find(category); found != m_appButtons.end()) {
            found->second->setSelectImage(image);
            found->second->showSelectionImage();
        }
    // The button row is sized by its size hint, so the geometry is worked out again after the
    // images change.
    layoutContent();
}

void DiskUsageDetailedInfoNavigationVC::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

void DiskUsageDetailedInfoNavigationVC::layoutContent()
{
    m_backgroundView->setGeometry(rect());
    // Half the height difference centres the back button vertically on the row of tool buttons.
    m_backBtn->move(
        navigationMargin, navigationMargin + (navigationButtonsHeight - navigationBackButtonSide) / 2);
    const QSize buttons = m_appsButtonsStackView->sizeHint();
    // The row is aligned to the right edge, less the margin, at the width its layout asks for.
    m_appsButtonsStackView->setGeometry(width() - navigationMargin - buttons.width(), navigationMargin,
        buttons.width(), navigationButtonsHeight);
    const int top = navigationMargin + navigationButtonsHeight;
    const int pageWidth = static_cast<int>(m_childViewWidth);
    // A widget too short for the margins and buttons gives pages of height 0 instead of a negative
    // one.
    const int pageHeight = std::max(0, height() - top - navigationMargin);
    // Centred and exactly one page wide: a widget 400 wide with pages of 320 puts it at x = 40. Qt
    // clips children to their parent, which hides the neighbouring pages.
    m_visibleArea->setGeometry(std::max(0, (width() - pageWidth) / 2), top, pageWidth, pageHeight);
    int x = 0;
    for (const DiskUsageCategoryType category : DiskUsageCategory::allCases()) {
        // Pages start at 0, 330, 660 and so on for a width of 320. The lookup throws if a category
        // has no page, so setup must cover the same cases as this loop.
        m_detailedInfoVCs.at(category)->setGeometry(x, 0, pageWidth, pageHeight);
        x += pageWidth + stripSpacing;
    }
    // The gap added after the last page is taken off again: four pages of 320 give 1320 - 10 =
    // 1310.
    m_detailedInfoViewsStack->setGeometry(
        static_cast<int>(std::lround(m_stackViewLeading)), 0, std::max(0, x - stripSpacing), pageHeight);
}
