/*
 * Builds a fixed-width dialog in code and reports the user's decision to a weakly held listener.
 * The constructor creates the widgets once, so a configurator only refills and restyles them and
 * can be set again at any time. Continue reports true, while skip and the window's close button
 * report false, each with the state of the checkbox. These handlers only report and do not close
 * the window themselves. During work, showProcessing disables both buttons and shows the spinner
 * and status text.
 */
#include "VLCommonCocoaControls/VLMediaResourcesRemoveDialogWC.h"

#include "VLCocoaPackage/IsMouseOver.h"
#include "VLCommonCocoaControls/FixedWidthDialogWindow.h"
#include "VLCommonCocoaControls/VLCustomSpinner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int dialogWidth = 480;
constexpr int footerHeight = 64;

// Keeps a footer background taller than its footer by the corner radius, so only its two
// lower corners show rounded.
class BottomCornersOnly : public QObject {
public:
    // Being a child of the background, the filter goes away with it. The first place() is needed
    // because later ones come only from resizes and radius changes.
    BottomCornersOnly(QWidget* footer, QWidget* background, qreal radius)
        : QObject(background)
        , m_background(background)
        , m_radius(qRound(radius))
    {
        footer->installEventFilter(this);
        place(footer);
    }
    void setRadius(qreal radius, QWidget* footer)
    {
        m_radius = qRound(radius);
        place(footer);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            place(static_cast<QWidget*>(watched));
        // Returning false lets the footer go on to handle the event itself.
        return false;
    }

private:
    void place(QWidget* footer)
    {
        // With a footer of 480 by 64 and a radius of 10, the background sits at y = -10 and is 74
        // high. Its upper rounded corners fall above the footer, which clips its children, and the
        // lower ones meet the footer's bottom edge.
        m_background->setGeometry(0, -m_radius, footer->width(), footer->height() + m_radius);
    }

    QWidget* m_background;
    int m_radius;
};
} // namespace

VLMediaResourcesRemoveDialogWC::VLMediaResourcesRemoveDialogWC()
{
    buildWindow();
}

VLMediaResourcesRemoveDialogWC::~VLMediaResourcesRemoveDialogWC()
{
    // The QPointer is null if the window has already been destroyed, and deleting null does
    // nothing.
    delete m_window.data();
}

void VLMediaResourcesRemoveDialogWC::buildWindow()
{
    const auto [window, content] = FixedWidthDialogWindow::make(dialogWidth);
    m_window = window;

    m_backgroundContainerView = new QWidget(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* body = new QWidget(content);
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(24, 8, 24, 16);
    bodyColumn->setSpacing(8);
    m_windowTitle = new AttributedTextLabel(body);
    bodyColumn->addWidget(m_windowTitle, 0, Qt::AlignHCenter);
    auto* header = new QHBoxLayout();
    m_applicationIconImgView = new ScaledImageView(body);
    m_applicationIconImgView->setFixedSize(48, 48);
    header->addWidget(m_applicationIconImgView, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout();
    m_titleLabel = new AttributedTextLabel(body);
    m_subTitleLabel = new AttributedTextLabel(body);
    titles->addWidget(m_titleLabel);
    titles->addWidget(m_subTitleLabel);
    header->addLayout(titles, 1);
    bodyColumn->addLayout(header);
    m_bodyMessageLabel = new AttributedTextLabel(body);
    bodyColumn->addWidget(m_bodyMessageLabel);
    m_bodyImageView = new ScaledImageView(body);
    m_bodyImageView->setFixedHeight(120);
    bodyColumn->addWidget(m_bodyImageView);
    m_dontShowAgainBtn = new VLMediaResourcesCheckboxButton(body);
    bodyColumn->addWidget(m_dontShowAgainBtn, 0, Qt::AlignLeft);
    auto* status = new QHBoxLayout();
    m_spinnerView = new QWidget(body);
    m_spinnerView->setFixedSize(16, 16);
    m_statusLabel = new AttributedTextLabel(body);
    status->addWidget(m_spinnerView);
    status->addWidget(m_statusLabel, 1);
    bodyColumn->addLayout(status);
    // The stretch gives the body all the height that the fixed footer leaves.
    column->addWidget(body, 1);

    m_footerView = new ColoredView(content);
    m_footerView->setFixedHeight(footerHeight);
    // Created before the buttons so that it lies beneath them, and kept out of the footer's layout
    // because the corner helper sets its geometry.
    m_footerBackgroundView = new ColoredView(m_footerView);
    m_footerCorners = new BottomCornersOnly(m_footerView, m_footerBackgroundView, 0);
    auto* buttons = new QHBoxLayout(m_footerView);
    // Margins of 16 above and below the 32-high buttons add up to the footer height of 64, so
    // these numbers must change together.
    buttons->setContentsMargins(24, 16, 24, 16);
    buttons->addStretch(1);
    m_skipBtn = new HoverCustomButton(m_footerView);
    m_continueBtn = new HoverCustomButton(m_footerView);
    for (HoverCustomButton* button : { m_skipBtn.data(), m_continueBtn.data() }) {
        button->setMinimumWidth(112);
        button->setFixedHeight(32);
        button->awakeFromNib();
        buttons->addWidget(button);
    }
    column->addWidget(m_footerView);
    connect(m_continueBtn, &QAbstractButton::clicked, this,
        &VLMediaResourcesRemoveDialogWC::onContinueButtonPressed);
    connect(m_skipBtn, &QAbstractButton::clicked, this, &VLMediaResourcesRemoveDialogWC::onSkipButtonPressed);

    // Behind everything, filling the content.
    IsMouseOver::addBackgroundToContainer(m_backgroundContainerView, content);

    // Both stay hidden until showProcessing() turns them on.
    m_spinnerView->hide();
    m_statusLabel->hide();
    window->setTarget(
        this, [this] { performClose(); }, WindowWithCustomControls::WindowButton::Close);
}

std::shared_ptr<VLMediaResourcesRemoveDialogWCListener> VLMediaResourcesRemoveDialogWC::listener() const
{
    // Null when no listener was set or when it is gone. The returned shared_ptr keeps the listener
    // alive while the caller uses it.
    return m_listener ? m_listener->lock() : nullptr;
}

void VLMediaResourcesRemoveDialogWC::setConfigurator(std::optional<Configurator> configurator)
{
    // Clearing the configurator leaves the widgets as they were last filled; only the status style
    // is no longer available to showProcessing().
    m_configurator = std::move(configurator);
    if (m_configurator)
        applyDialogConfigurator(*m_configurator);
}

void VLMediaResourcesRemoveDialogWC::applyDialogConfigurator(const Configurator& c)
{
    // The widgets filled below live in this window, so once it has been destroyed there is nothing
    // left to fill.
    if (!m_window)
        return;
    m_window->setControlsLeading(c.controlsLeading);
    m_window->setControlsTop(c.controlsTop);
    m_continueBtn->setTitle(c.continueBtnTitle);
    m_skipBtn->setTitle(c.skipBtnTitle);
    // Without a style the text is still shown, only plain. The button styles below differ: a null
    // one leaves the button's present style.
    const auto styled = [](const std::shared_ptr<AttributedStringGenerator>& style, const QString& text) {
        return style ? style->attributedString(text) : AttributedString(text);
    };
    m_dontShowAgainBtn->setAttributedTitle(styled(c.checkBoxTextStyle, c.checkBoxTitle));
    m_titleLabel->setAttributedStringValue(styled(c.titleStyle, c.generalTitle));
    m_subTitleLabel->setAttributedStringValue(styled(c.subTitleStyle, c.subTitle.value_or(QString())));
    m_applicationIconImgView->setImage(c.applicationIcon);
    m_bodyMessageLabel->setAttributedStringValue(styled(c.bodyMessageLabelStyle, c.message));
    // The new message may need another height, so the layout is told to ask again.
    m_bodyMessageLabel->updateGeometry();
    m_bodyImageView->setImage(c.bodyImageView);
    replaceView(m_backgroundView, c.backgroundView, m_backgroundContainerView);
    // The same title appears twice, here in the window title style and above in the header style.
    m_windowTitle->setAttributedStringValue(styled(c.windowTitleStyle, c.generalTitle));
    m_dontShowAgainBtn->setImage(c.checkboxImage);
    m_dontShowAgainBtn->setAlternateImage(c.checkboxAlternateImage);
    m_footerBackgroundView->setBackgroundColor(c.footerViewColor);
    if (c.skipButtonStyle)
        m_skipBtn->applyStyleModifier(*c.skipButtonStyle);
    if (c.continueButtonStyle)
        m_continueBtn->applyStyleModifier(*c.continueButtonStyle);
    m_skipBtn->setImagesSet(c.skipButtonImgSet);
    m_continueBtn->setImagesSet(c.continueButtonImgSet);
    replaceView(m_spinner, c.spinnerView, m_spinnerView);
    applyFooterLook(c.windowCornerRadius);
}

// The earlier view is detached, not deleted: setParent(nullptr) hides it and ends the window's
// ownership, so whoever supplied it must free it. A null view simply empties the container.
void VLMediaResourcesRemoveDialogWC::replaceView(QPointer<QWidget>& held, QWidget* view, QWidget* container)
{
    // Setting the same view again must not detach it, which would hide it for a moment and add it
    // anew.
    if (held == view)
        return;
    if (held)
        held->setParent(nullptr);
    held = view;
    if (!view || !container)
        return;
    IsMouseOver::addBackgroundToContainer(view, container);
}

void VLMediaResourcesRemoveDialogWC::applyFooterLook(qreal cornerRadius)
{
    // The footer itself paints nothing, otherwise its square corners would show behind the rounded
    // background.
    m_footerView->setBackgroundColor(Qt::transparent);
    m_footerBackgroundView->setCornerRadius(cornerRadius);
    // The cast is valid because buildWindow() stores a BottomCornersOnly here. The radius must
    // reach both the view and this helper, since the overlap above the footer equals the radius.
    if (m_footerCorners)
        static_cast<BottomCornersOnly*>(m_footerCorners.data())->setRadius(cornerRadius, m_footerView);
}

void VLMediaResourcesRemoveDialogWC::showProcessing(const QString& statusText, bool processing)
{
    // Disabling both buttons keeps a second choice from being reported through them while the work
    // runs.
    m_continueBtn->setEnabled(!processing);
    m_skipBtn->setEnabled(!processing);
    m_statusLabel->setHidden(!processing);
    m_spinnerView->setHidden(!processing);
    if (m_configurator && m_configurator->statusLabelStyle)
        m_statusLabel->setAttributedStringValue(
            m_configurator->statusLabelStyle->attributedString(statusText));
    else
        m_statusLabel->setAttributedStringValue(AttributedString(statusText));
    // The caller may supply any widget as spinner, or none. The cast then gives null and the view
    // is shown without being started or stopped.
    if (auto* spinner = dynamic_cast<VLCustomSpinner*>(m_spinner.data())) {
        if (processing)
            spinner->startAnimation();
        else
            spinner->stopAnimation();
    }
}

void VLMediaResourcesRemoveDialogWC::reportChoice(bool shouldContinue)
{
    // The checkbox state is passed on with a refusal as well as with a consent, and counts as
    // unchecked if the box no longer exists.
    if (const auto l = listener())
        l->dialogDidChoose(*this, shouldContinue, m_dontShowAgainBtn && m_dontShowAgainBtn->isChecked());
}

void VLMediaResourcesRemoveDialogWC::onContinueButtonPressed()
{
    reportChoice(true);
}

void VLMediaResourcesRemoveDialogWC::onSkipButtonPressed()
{
    reportChoice(false);
}

// Closing the window counts as skipping, so the listener also gets an answer when neither button
// is pressed.
void VLMediaResourcesRemoveDialogWC::performClose()
{
    reportChoice(false);
}
