/*
 * Builds the privacy-policy window on first request, dresses it from a stored configurator and
 * passes the user's answer to a delegate. The configurator may arrive before or after the window:
 * setConfigurator stores it and applies it if the window exists, and windowDidLoad applies
 * whatever was stored earlier. Both buttons end in decide, which calls the weakly held delegate
 * and leaves the window open. The window owns its child widgets, so the raw pointers to them are
 * valid only once window() has run.
 */
#include "VLCommonCocoaControls/VLPrivacyPolicyWindowController.h"

#include "VLCocoaPackage/ColoredView.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/PopupWindowMainView.h"
#include "VLCommonCocoaControls/PrivacyPolicyLocalizable.h"
#include "VLCommonCocoaControls/PrivacyPolicyWindowControllerDelegate.h"
#include "VLCommonCocoaControls/VLPrivacyPolicyWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr int bottomBarHeight = 76;

// QLabel takes the text as a string, so the styled text travels as HTML, which keeps its
// formatting and links.
QString html(const AttributedString& text)
{
    return text.toDocument()->toHtml();
}

// The bottom bar, rounded on its two lower corners only so that it follows the window's.
class BottomBarView : public ColoredView {
public:
    using ColoredView::ColoredView;

protected:
    // Replaces the base class's painting entirely. Qt measures angles counterclockwise from three
    // o'clock, so the negative sweeps run clockwise, and arcTo draws the straight edge to each
    // arc's start. With radius 10 on a 440 by 76 bar, the first arc goes from (440, 66) to (430,
    // 76) and the second from (10, 76) to (0, 66); closing the path draws the left edge.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal radius = cornerRadius();
        const QRectF bounds = rect();
        QPainterPath path;
        path.moveTo(bounds.topLeft());
        path.lineTo(bounds.topRight());
        path.arcTo(QRectF(bounds.right() - 2 * radius, bounds.bottom() - 2 * radius, 2 * radius, 2 * radius),
            0, -90);
        path.arcTo(QRectF(bounds.left(), bounds.bottom() - 2 * radius, 2 * radius, 2 * radius), 270, -90);
        path.closeSubpath();
        painter.fillPath(path, backgroundColor());
    }
};

} // namespace

VLPrivacyPolicyWindowController::VLPrivacyPolicyWindowController() = default;

// Defined here, where VLPrivacyPolicyWindow is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
VLPrivacyPolicyWindowController::~VLPrivacyPolicyWindowController() = default;

void VLPrivacyPolicyWindowController::setConfigurator(Configurator configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator();
}

QWidget* VLPrivacyPolicyWindowController::window()
{
    // The pointer is set and the size fixed before windowDidLoad, which reads the window's
    // geometry and ends in applyConfigurator, which does nothing while m_window is null.
    if (!m_window) {
        m_window = std::make_unique<VLPrivacyPolicyWindow>();
        m_window->resize(windowSize);
        windowDidLoad();
    }
    return m_window.get();
}

void VLPrivacyPolicyWindowController::windowDidLoad()
{
    VLPrivacyPolicyWindow* window = m_window.get();
    // Created first so that it lies beneath its later siblings. The window itself has no layout:
    // these geometries are computed once and do not follow a later resize.
    m_backgroundContainerView = new QWidget(window);
    m_backgroundContainerView->setGeometry(window->rect());
    new QVBoxLayout(m_backgroundContainerView);
    m_backgroundContainerView->layout()->setContentsMargins(0, 0, 0, 0);

    m_centralBackgroundView = new ColoredView(window);
    m_centralBackgroundView->setGeometry(0, 0, window->width(), window->height() - bottomBarHeight);
    m_bgImageView = new QLabel(m_centralBackgroundView);
    m_bgImageView->setAlignment(Qt::AlignCenter);
    m_titleLabel = new AttributedTextLabel(m_centralBackgroundView);
    m_descriptionLabel = new QLabel(m_centralBackgroundView);
    m_descriptionLabel->setWordWrap(true);
    m_descriptionLabel->setAlignment(Qt::AlignHCenter);
    // Links open in the browser; the text itself cannot be selected.
    m_descriptionLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_descriptionLabel->setOpenExternalLinks(true);
    auto* central = new QVBoxLayout(m_centralBackgroundView);
    central->setContentsMargins(32, 36, 32, 12);
    central->setSpacing(0);
    central->addWidget(m_bgImageView);
    central->addWidget(m_titleLabel);
    // This gap must stay the third item, index 2, because applyConfigurator finds it by position
    // to change its height. The 13 holds until a configurator is applied.
    central->addSpacing(13);
    central->addWidget(m_descriptionLabel);
    central->addStretch(1);

    m_separateLineColoredView = new ColoredView(window);
    // In the 236-point window the bar starts at 160, so the line covers row 159, the last row of
    // the central view, and shows because it was created later.
    m_separateLineColoredView->setGeometry(0, window->height() - bottomBarHeight - 1, window->width(), 1);
    m_bottomBarColoredView = new BottomBarView(window);
    m_bottomBarColoredView->setGeometry(
        0, window->height() - bottomBarHeight, window->width(), bottomBarHeight);
    m_quitButton = new HoverCustomButton(m_bottomBarColoredView);
    m_acceptButton = new HoverCustomButton(m_bottomBarColoredView);
    auto* buttons = new QHBoxLayout(m_bottomBarColoredView);
    // The vertical margins and the button height fill the bar exactly: 18 + 40 + 18 = 76. Change
    // them together with bottomBarHeight.
    buttons->setContentsMargins(24, 18, 24, 18);
    buttons->setSpacing(12);
    for (HoverCustomButton* button : { m_quitButton, m_acceptButton }) {
        button->setImagePosition(CustomButton::ImagePosition::ImageOverlaps);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedHeight(40);
        button->awakeFromNib();
        buttons->addWidget(button);
    }
    connect(
        m_quitButton, &QAbstractButton::clicked, this, &VLPrivacyPolicyWindowController::quitButtonAction);
    connect(m_acceptButton, &QAbstractButton::clicked, this,
        &VLPrivacyPolicyWindowController::acceptButtonAction);

    // Catches up with a configurator set before the window existed. The localized titles below are
    // fetched once, when the window is built.
    applyConfigurator();
    m_acceptButton->setTitle(PrivacyPolicyLocalizable::accept());
    m_quitButton->setTitle(PrivacyPolicyLocalizable::quit());
}

void VLPrivacyPolicyWindowController::applyConfigurator()
{
    if (!m_configurator || !m_window)
        return;
    const Configurator& look = *m_configurator;
    m_centralBackgroundView->setCornerRadius(look.windowCornerRadius);
    m_centralBackgroundView->setBackgroundColor(look.centralBackgroundViewColor);
    // A missing style is skipped, so on a repeated call the button keeps the style it already had.
    if (look.quitButtonStyle)
        m_quitButton->applyStyleModifier(*look.quitButtonStyle);
    if (look.acceptButtonStyle)
        m_acceptButton->applyStyleModifier(*look.acceptButtonStyle);
    // The application name is escaped so that its characters are taken as text; the description
    // further down is passed as it is, because it carries the links.
    if (look.titleLabelStyle)
        m_titleLabel->setAttributedStringValue(
            look.titleLabelStyle->attributedString(look.titleLabelStyle->escapedText(look.defaultAppName)));
    m_separateLineColoredView->setBackgroundColor(look.separatorColor);
    if (look.buttonsTitleTextViewContainerTextStyle)
        m_descriptionLabel->setText(html(look.buttonsTitleTextViewContainerTextStyle->attributedString(
            PrivacyPolicyLocalizable::descriptionText())));
    // A default-constructed QColor is invalid, so a configurator without a link colour leaves the
    // palette alone.
    if (look.linkColor.isValid()) {
        QPalette palette = m_descriptionLabel->palette();
        palette.setColor(QPalette::Link, look.linkColor);
        m_descriptionLabel->setPalette(palette);
    }
    // Applying the same view again must not delete it, hence the comparison. A different view
    // replaces the old one, and null just removes it; adding to the layout makes the container the
    // new view's parent.
    if (look.backgroundView != m_backgroundView) {
        if (m_backgroundView)
            m_backgroundView->deleteLater();
        m_backgroundView = look.backgroundView;
        if (m_backgroundView) {
            m_backgroundContainerView->layout()->addWidget(m_backgroundView);
            m_backgroundView->lower();
        }
    }
    m_acceptButton->setImagesSet(look.acceptButtonImageSet);
    m_quitButton->setImagesSet(look.quitButtonImageSet);
    if (look.bgImage) {
        // Uses the first representation; value(0) gives a null image instead of failing when the
        // list is empty. Hiding the label in the other branch also frees its space in the layout.
        m_bgImageView->setPixmap(QPixmap::fromImage(look.bgImage->representations().value(0)));
        m_bgImageView->show();
    } else {
        m_bgImageView->hide();
    }
    if (auto* central = qobject_cast<QVBoxLayout*>(m_centralBackgroundView->layout()))
        if (QSpacerItem* gap = central->itemAt(2)->spacerItem())
            gap->changeSize(0, int(look.descriptionTopDistance));
    QColor bottomBar = look.bottomBackgroundViewColor;
    // Opacity scales the colour's own alpha: 0.8 with an opacity of 0.5 gives 0.4.
    bottomBar.setAlphaF(bottomBar.alphaF() * look.bottomBarOpacity);
    m_bottomBarColoredView->setCornerRadius(look.windowCornerRadius);
    m_bottomBarColoredView->setBackgroundColor(bottomBar);
    m_centralBackgroundView->layout()->invalidate();
}

void VLPrivacyPolicyWindowController::quitButtonAction()
{
    decide(false);
}

void VLPrivacyPolicyWindowController::acceptButtonAction()
{
    decide(true);
}

void VLPrivacyPolicyWindowController::decide(bool decision)
{
    // Locking keeps the delegate alive during the call; if it is already gone, the click has no
    // effect.
    if (const auto delegate = m_delegate.lock())
        delegate->privacyPolicyWindowUserDidDecisionTo(decision, *this);
}
