/*
 * Builds a strip of two fixed-size icon buttons and forwards their clicks to callbacks supplied
 * later. Construction makes, connects and lays out the buttons; the callbacks may be set or
 * replaced at any time afterwards, because a click looks up the stored one only when it happens.
 */
#include "Space_Atlas/scanning/ExtraToolsPanelViewController.h"

#include "Space_Atlas/texts/NoScannedVolumeViewControllerLocalizable.h"
#include "VLCocoaPackage/HoverCustomButton.h"

#include <QHBoxLayout>

namespace {

constexpr int kButtonSide = 24;

HoverCustomButton* makeIconButton(QWidget* parent, const QString& imageBaseName, const QString& toolTip)
{
    auto* button = new HoverCustomButton(parent);
    button->setImagePosition(CustomButton::ImagePosition::ImageOnly);
    button->awakeFromNib();
    button->setUseCursor(QCursor(Qt::PointingHandCursor));
    button->setImagesWithBaseName(imageBaseName);
    button->setToolTip(toolTip);
    button->setFixedSize(kButtonSide, kButtonSide);
    return button;
}

} // namespace

ExtraToolsPanelViewController::ExtraToolsPanelViewController(QWidget* parent)
    : QWidget(parent)
{
    viewDidLoad();
}

// Runs once, from the constructor: a second call would make and connect another pair of buttons.
void ExtraToolsPanelViewController::viewDidLoad()
{
    m_showHelpDeskButton = makeIconButton(
        this, QStringLiteral("help_desk_icon"), NoScannedVolumeViewControllerLocalizable::helpDeskTooltip());
    m_contactUsButton = makeIconButton(
        this, QStringLiteral("contact_us"), NoScannedVolumeViewControllerLocalizable::contactUsTooltip());
    connect(m_contactUsButton, &QAbstractButton::clicked, this,
        &ExtraToolsPanelViewController::showContactUsAction);
    connect(m_showHelpDeskButton, &QAbstractButton::clicked, this,
        &ExtraToolsPanelViewController::showHelpDeskAction);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The stretch takes the spare width, so the buttons stay together at the trailing edge, 24 + 8
    // + 24 = 56 pixels wide.
    layout->addStretch(1);
    layout->addWidget(m_showHelpDeskButton);
    layout->addWidget(m_contactUsButton);
}

// Replaces both callbacks together; an empty one leaves its button visible but without effect.
void ExtraToolsPanelViewController::setBlocks(
    std::function<void()> contactUsBlock, std::function<void()> showHelpDeskBlock)
{
    m_contactUsBlock = std::move(contactUsBlock);
    m_showHelpDeskBlock = std::move(showHelpDeskBlock);
}

void ExtraToolsPanelViewController::showContactUsAction()
{
    if (m_contactUsBlock)
        m_contactUsBlock();
}

void ExtraToolsPanelViewController::showHelpDeskAction()
{
    if (m_showHelpDeskBlock)
        m_showHelpDeskBlock();
}
