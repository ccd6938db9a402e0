/*
 * Builds the support dialog once, in the constructor, and fills it from a configurator that may
 * come later, change or be cleared. Applying a configurator pushes its styles, colours and images
 * into the existing widgets, while the click handlers read the stored one at the moment of the
 * click. The choice to attach a report lives in the configurator's data owner, which the checkbox
 * writes and sending reads. The window is held by a guarded pointer, so the methods check that it
 * still exists before using it.
 */
#include "VLCommonCocoaControls/VLSupportDialogWC.h"

#include "VLCocoaPackage/IsMouseOver.h"
#include "VLCocoaPackage/WindowCentring.h"
#include "VLCommonCocoaControls/EmailLocalizable.h"
#include "VLCommonCocoaControls/FixedWidthDialogWindow.h"
#include "VLCommonCocoaControls/SupportDialogLocalizable.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int supportDialogWidth = 480;
constexpr int supportDialogMessageHeight = 180;

} // namespace

VLSupportDialogWC::VLSupportDialogWC()
{
    buildWindow();
}

VLSupportDialogWC::~VLSupportDialogWC()
{
    // The window is made without this object as its parent, so it is deleted here. If it is
    // already gone the guarded pointer gives null, and deleting null does nothing.
    delete m_window.data();
}

void VLSupportDialogWC::buildWindow()
{
    const auto [window, content] = FixedWidthDialogWindow::make(supportDialogWidth);
    m_window = window;

    m_backgroundContainerView = new QWidget(content);
    m_activeAreaBackgroundView = new ColoredView(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 12, 24, 20);
    column->setSpacing(12);
    m_headerTitle = new AttributedTextLabel(content);
    column->addWidget(m_headerTitle, 0, Qt::AlignHCenter);
    m_messageLabel = new AttributedTextLabel(content);
    column->addWidget(m_messageLabel);
    m_textViewBGView = new ColoredView(content);
    m_textViewBGView->setFixedHeight(supportDialogMessageHeight);
    m_messageTextView = new SupportDialogTextView(m_textViewBGView);
    auto* textColumn = new QVBoxLayout(m_textViewBGView);
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->addWidget(m_messageTextView);
    column->addWidget(m_textViewBGView);
    m_attachmentCheckbox = new QCheckBox(content);
    column->addWidget(m_attachmentCheckbox);
    m_sendButton = new HoverCustomButton(content);
    // The button's images are its background, under the title.
    m_sendButton->setImagePosition(CustomButton::ImagePosition::ImageOverlaps);
    m_sendButton->setMinimumWidth(140);
    m_sendButton->setFixedHeight(36);
    m_sendButton->setTitle(SupportDialogLocalizable::sendButtonTitle());
    m_sendButton->awakeFromNib();
    column->addWidget(m_sendButton, 0, Qt::AlignRight);
    connect(m_sendButton, &QAbstractButton::clicked, this, &VLSupportDialogWC::sendButtonPressed);
    // `clicked` comes from the user's clicks and not from setChecked(), so setting the box from
    // the data owner in applyConfigurator() does not write the value back.
    connect(m_attachmentCheckbox, &QCheckBox::clicked, this, &VLSupportDialogWC::checkboxClick);

    // Behind everything, filling the content.
    for (QWidget* back : { static_cast<QWidget*>(m_activeAreaBackgroundView), m_backgroundContainerView })
        IsMouseOver::addBackgroundToContainer(back, content);
    // The view and its viewport each have a background of their own; both must be see-through for
    // the coloured view behind them to show.
    m_messageTextView->setAttribute(Qt::WA_TranslucentBackground);
    m_messageTextView->viewport()->setAutoFillBackground(false);
    m_attachmentCheckbox->setChecked(true);
    window->setTarget(
        this, [this] { closeWindow(); }, WindowWithCustomControls::WindowButton::Close);
    window->adjustSize();
}

void VLSupportDialogWC::setConfigurator(std::optional<Configurator> configurator)
{
    // Stored even when empty. Applying then returns early, so the window keeps its previous look,
    // and the send button merely closes it.
    m_configurator = std::move(configurator);
    applyConfigurator();
}

void VLSupportDialogWC::applyConfigurator()
{
    if (!m_configurator || !m_window)
        return;
    const Configurator& c = *m_configurator;
    m_window->setControlsLeading(c.controlsLeading);
    m_window->setControlsTop(c.controlsTop);
    const QString title = SupportDialogLocalizable::windowTitleWith(c.defaultAppName);
    m_window->setWindowTitle(title);

    // A view that is already in place is left alone. A replaced one is detached and not deleted,
    // so from then on the window no longer destroys it with its children.
    if (m_backgroundView != c.backgroundView) {
        if (m_backgroundView)
            m_backgroundView->setParent(nullptr);
        m_backgroundView = c.backgroundView;
        IsMouseOver::addBackgroundToContainer(m_backgroundView, m_backgroundContainerView);
    }

    // A null style, here and further down, skips its step, so whatever an earlier configurator set
    // stays on the widget.
    if (c.placeholderAttrStringStyle)
        m_messageTextView->setPlaceholderAttrString(
            c.placeholderAttrStringStyle->attributedString(SupportDialogLocalizable::textViewPlaceholder()));
    m_textViewBGView->setCornerRadius(8);
    m_textViewBGView->setBackgroundColor(c.textViewBackgroundColor);
    m_textViewBGView->setBorderWidth(c.textViewBorderWidth);
    m_textViewBGView->setBorderColor(c.textViewBorderColor.value_or(QColor()));
    m_activeAreaBackgroundView->setBackgroundColor(c.activeAreaBackgroundColor);
    m_activeAreaBackgroundView->setCornerRadius(c.windowCornerRadius);

    m_sendButton->setImagesSet(c.sendButtonImageSet);
    if (c.sendButtonStyle)
        m_sendButton->applyStyleModifier(*c.sendButtonStyle);
    if (c.headerTitleStyle)
        m_headerTitle->setAttributedStringValue(c.headerTitleStyle->attributedString(title));
    if (c.messageLabelStyle)
        m_messageLabel->setAttributedStringValue(
            c.messageLabelStyle->attributedString(SupportDialogLocalizable::message()));

    // The checkbox shows only with its style and both images.
    const bool checkbox = c.attachmentCheckboxStyle && c.checkboxImage && c.checkboxAlternateImage;
    if (checkbox)
        m_attachmentCheckbox->setText(SupportDialogLocalizable::checkboxTitle());
    m_attachmentCheckbox->setVisible(checkbox);
    // The tick follows the data owner even while the checkbox is hidden. Without an owner it keeps
    // its state, which is checked after buildWindow().
    if (c.attachProfileDataOwner)
        m_attachmentCheckbox->setChecked(c.attachProfileDataOwner->isNeedToAttachProfileReport());

    if (c.textViewtypingAttrs)
        m_messageTextView->setFont(*c.textViewtypingAttrs);
    QPalette palette = m_messageTextView->palette();
    // Qt draws the insertion point in the text colour: the cursor colour has no separate hold.
    palette.setColor(QPalette::Text, c.textViewTextColor);
    // An opaque base would cover the text view background colour, which is painted by the view
    // behind.
    palette.setColor(QPalette::Base, Qt::transparent);
    m_messageTextView->setPalette(palette);
    // Comes last because the styled texts and the checkbox's visibility change the height the
    // content needs.
    m_window->adjustSize();
}

void VLSupportDialogWC::showWindow()
{
    if (!m_window)
        return;
    // Over the window the user works in (the screen's middle when none is active).
    if (!m_window->isVisible()) {
        // Only a hidden window is positioned; a visible one stays where the user has moved it and
        // just comes to the front.
        WindowCentring::showOverTheActiveWindow(m_window);
    } else {
        m_window->raise();
        m_window->activateWindow();
    }
    // Lets the user type at once, both on a first showing and when the window is brought forward.
    m_messageTextView->setFocus();
}

void VLSupportDialogWC::sendButtonPressed()
{
    if (!m_configurator) {
        closeWindow();
        return;
    }
    const Configurator& c = *m_configurator;
    // A custom subject replaces the premium support one whenever it is set, even if it is an empty
    // string.
    const QString type = c.emailCustomSubject.value_or(EmailLocalizable::subjectPremiumSupport());
    const bool attach
        = c.attachProfileDataOwner ? c.attachProfileDataOwner->isNeedToAttachProfileReport() : true;
    const QString message = m_messageTextView->toPlainText();
    // Calling an empty std::function would throw. Without a handler the click only closes the
    // window.
    if (c.createEmail)
        c.createEmail(type, message, attach);
    closeWindow();
}

void VLSupportDialogWC::checkboxClick()
{
    // Written on each click, so that sendButtonPressed(), which asks the owner and not the
    // checkbox, sees the latest choice.
    if (m_configurator && m_configurator->attachProfileDataOwner)
        m_configurator->attachProfileDataOwner->setIsNeedToAttachProfileReport(
            m_attachmentCheckbox->isChecked());
}

void VLSupportDialogWC::closeWindow()
{
    if (m_window)
        m_window->close();
}
