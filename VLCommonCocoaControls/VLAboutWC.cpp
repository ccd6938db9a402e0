#include "VLCommonCocoaControls/VLAboutWC.h"

#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/CustomButtonStyleDefaultModifier.h"
#include "VLCocoaPackage/IsMouseOver.h"
#include "VLCocoaPackage/WindowCentring.h"
#include "VLCommonCocoaControls/AboutLocalizable.h"
#include "VLCommonCocoaControls/FixedWidthDialogWindow.h"
#include "VLCommonCocoaControls/VLAboutLinks.h"
#include "foundation/Bundle.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int aboutWindowWidth = 420;
constexpr int aboutBottomSpacingWithoutUninstall = 50;

} // namespace

VLAboutWC::VLAboutWC()
    : m_urlOpener([](const QUrl& url) { QDesktopServices::openUrl(url); })
{
    buildWindow();
    applyConfigurator();
    m_aboutContactUsButton->setTitle(AboutLocalizable::contactUs());
    m_aboutCreditsButton->setTitle(AboutLocalizable::credits());
    m_aboutVelmoraProductsButton->setTitle(AboutLocalizable::moreApps());
    m_termsConditionsButton->setTitle(AboutLocalizable::termsAndConditions());
    m_privacyPolicyButton->setTitle(AboutLocalizable::privacyPolicy());
    m_howUninstallButton->setTitle(AboutLocalizable::howToUninstall());
}

VLAboutWC::~VLAboutWC()
{
    delete m_window.data();
}

void VLAboutWC::buildWindow()
{
    const auto [window, content] = FixedWidthDialogWindow::make(aboutWindowWidth);
    m_window = window;
    m_backgroundContainerView = new QWidget(content);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 0, 24, 14);
    column->setSpacing(10);
    m_headerView = new QWidget(content);
    auto* header = new QVBoxLayout(m_headerView);
    header->setContentsMargins(0, 9, 0, 0);
    m_titleNameLabel = new AttributedTextLabel(m_headerView);
    header->addWidget(m_titleNameLabel, 0, Qt::AlignHCenter);
    column->addWidget(m_headerView);

    auto* identity = new QHBoxLayout;
    auto* names = new QVBoxLayout;
    m_logoLabel = new AttributedTextLabel(content);
    m_versionLabel = new AttributedTextLabel(content);
    m_copyrightLabel = new AttributedTextLabel(content);
    names->addWidget(m_logoLabel);
    names->addWidget(m_versionLabel);
    names->addWidget(m_copyrightLabel);
    identity->addLayout(names, 1);
    m_velmoraIcon = new AboutVelmoraBtn(content);
    m_velmoraIcon->setImagePosition(CustomButton::ImagePosition::ImageOnly);
    m_velmoraIcon->setFixedSize(64, 64);
    identity->addWidget(m_velmoraIcon, 0, Qt::AlignTop);
    column->addLayout(identity);

    auto* social = new QHBoxLayout;
    social->setSpacing(12);
    social->addStretch(1);
    for (HoverCustomButton** button : { &m_faceBookIcon, &m_youtubeIcon, &m_twitterIcon }) {
        *button = new HoverCustomButton(content);
        (*button)->setImagePosition(CustomButton::ImagePosition::ImageOnly);
        (*button)->setFixedSize(28, 28);
        social->addWidget(*button);
    }
    social->addStretch(1);
    column->addLayout(social);

    m_delimiterColoredView = new CustomSeparator(content);
    m_delimiterColoredView->setFixedHeight(1);
    column->addWidget(m_delimiterColoredView);
    m_informativeButtonsStackView = new QWidget(content);
    m_informativeStack = new QHBoxLayout(m_informativeButtonsStackView);
    m_informativeStack->setContentsMargins(0, 0, 0, 0);
    m_aboutVelmoraProductsButton = new HoverCustomButton(m_informativeButtonsStackView);
    m_aboutCreditsButton = new HoverCustomButton(m_informativeButtonsStackView);
    m_aboutContactUsButton = new HoverCustomButton(m_informativeButtonsStackView);
    for (HoverCustomButton* button :
        { m_aboutVelmoraProductsButton, m_aboutCreditsButton.data(), m_aboutContactUsButton }) {
        // The button's images are its background, under the title.
        button->setImagePosition(CustomButton::ImagePosition::ImageOverlaps);
        button->setFixedHeight(32);
        m_informativeStack->addWidget(button);
    }
    column->addWidget(m_informativeButtonsStackView);
    m_delimiterColoredViewDown = new CustomSeparator(content);
    m_delimiterColoredViewDown->setFixedHeight(1);
    column->addWidget(m_delimiterColoredViewDown);

    m_bottomStackView = new QWidget(content);
    m_bottomStack = new QHBoxLayout(m_bottomStackView);
    m_bottomStack->setContentsMargins(0, 0, 0, 0);
    m_bottomStack->setSpacing(20);
    m_termsConditionsButton = new CustomButton(m_bottomStackView);
    m_privacyPolicyButton = new CustomButton(m_bottomStackView);
    m_howUninstallButton = new CustomButton(m_bottomStackView);
    for (CustomButton* button :
        { m_termsConditionsButton, m_privacyPolicyButton, m_howUninstallButton.data() })
        m_bottomStack->addWidget(button);
    column->addWidget(m_bottomStackView, 0, Qt::AlignHCenter);

    for (CustomButton* button :
        std::initializer_list<CustomButton*> { m_velmoraIcon, m_faceBookIcon, m_youtubeIcon, m_twitterIcon,
            m_aboutVelmoraProductsButton, m_aboutCreditsButton.data(), m_aboutContactUsButton,
            m_termsConditionsButton, m_privacyPolicyButton, m_howUninstallButton.data() })
        button->awakeFromNib();

    connect(m_aboutVelmoraProductsButton, &QAbstractButton::clicked, this, &VLAboutWC::openProductsPage);
    connect(m_aboutCreditsButton, &QAbstractButton::clicked, this, &VLAboutWC::openCreditsPage);
    connect(m_aboutContactUsButton, &QAbstractButton::clicked, this, &VLAboutWC::performContactUs);
    connect(m_velmoraIcon, &QAbstractButton::clicked, this, &VLAboutWC::openMainPage);
    connect(m_faceBookIcon, &QAbstractButton::clicked, this, &VLAboutWC::facebookButtonPressed);
    connect(m_youtubeIcon, &QAbstractButton::clicked, this, &VLAboutWC::youtubeButtonPressed);
    connect(m_twitterIcon, &QAbstractButton::clicked, this, &VLAboutWC::twitterButtonPressed);
    connect(
        m_termsConditionsButton, &QAbstractButton::clicked, this, &VLAboutWC::termsConditionsButtonPressed);
    connect(m_privacyPolicyButton, &QAbstractButton::clicked, this, &VLAboutWC::privacyPolicyButtonPressed);
    connect(m_howUninstallButton, &QAbstractButton::clicked, this, &VLAboutWC::openHowToUninstall);

    IsMouseOver::addBackgroundToContainer(m_backgroundContainerView, content);
    window->setTarget(
        this, [this] { closeWindow(); }, WindowWithCustomControls::WindowButton::Close);
}

QString VLAboutWC::appName() const
{
    if (m_configurator && m_configurator->defaultAppName)
        return *m_configurator->defaultAppName;
    const QString bundleName = Bundle::mainBundle().bundleName().value_or(QString());
    return bundleName.isEmpty() ? QStringLiteral("App Name") : bundleName;
}

void VLAboutWC::setConfigurator(std::optional<Configurator> configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator();
}

void VLAboutWC::applySocialImages(HoverCustomButton* button, const VLAboutWCButtonImageContent& content)
{
    button->setUseCursor(QCursor(Qt::PointingHandCursor));
    if (const auto* set = std::get_if<HoverCustomButton::ImagesSet>(&content)) {
        button->setImagesSet(*set);
        return;
    }
    const ImagePtr image = std::get<ImagePtr>(content);
    button->applyStyleModifier(
        CompoundCustomButtonStyleModifier({ std::make_shared<CustomButtonStyleDefaultModifier>(
            CustomButtonStyleDefaultModifier::customImage(image)) }));
}

void VLAboutWC::applyConfigurator()
{
    if (!m_configurator || !m_window)
        return;
    const Configurator& c = *m_configurator;
    m_window->setControlsLeading(c.controlsLeading);
    m_window->setControlsTop(c.controlsTop);
    const QString name = appName();
    m_window->setWindowTitle(AboutLocalizable::aboutApp(name));
    m_titleTopDistance = c.titleTopDistance;
    m_headerView->layout()->setContentsMargins(0, static_cast<int>(c.titleTopDistance), 0, 0);
    for (CustomSeparator* separator : { m_delimiterColoredView, m_delimiterColoredViewDown }) {
        separator->setBackgroundColor(c.separatorsColor);
        separator->setCustomDrawBody(c.separatorDrawBody);
    }
    if (c.aboutLogoLabelTitle)
        m_logoLabel->setAttributedStringValue(c.aboutLogoLabelTitle->attributedString(name));
    setAppReleaseVersionWithBuildNumber(c.getAppReleaseVersionWithBuildNumber);
    if (c.dialogHeaderTitle)
        m_titleNameLabel->setAttributedStringValue(
            c.dialogHeaderTitle->attributedString(AboutLocalizable::aboutApp(name)));
    if (c.aboutCopyrightLabel)
        m_copyrightLabel->setAttributedStringValue(
            c.aboutCopyrightLabel->attributedString(AboutLocalizable::copyright()));
    if (c.companyIconSet)
        m_velmoraIcon->setImagesSet(*c.companyIconSet);
    else
        m_velmoraIcon->set(c.companyIcon, c.companyIcon, c.companyIcon);
    applySocialImages(m_faceBookIcon, c.faceBookIcon);
    applySocialImages(m_youtubeIcon, c.youtubeIcon);
    applySocialImages(m_twitterIcon, c.twitterIcon);
    for (HoverCustomButton* button :
        { m_aboutVelmoraProductsButton, m_aboutCreditsButton.data(), m_aboutContactUsButton }) {
        if (!button)
            continue;
        button->setImagesSet(c.buttonsImagesSet);
        if (c.button1Style)
            button->applyStyleModifier(*c.button1Style);
    }
    for (CustomButton* button :
        { m_termsConditionsButton, m_privacyPolicyButton, m_howUninstallButton.data() }) {
        if (!button)
            continue;
        if (c.button2Style)
            button->applyStyleModifier(*c.button2Style);
        button->setUseCursor(QCursor(Qt::PointingHandCursor));
    }
    if (m_backgroundView != c.backgroundView) {
        if (m_backgroundView)
            m_backgroundView->setParent(nullptr);
        m_backgroundView = c.backgroundView;
        IsMouseOver::addBackgroundToContainer(m_backgroundView, m_backgroundContainerView);
    }
    m_bottomButtonsStackRightWidth = c.bottomButtonsStackRightWidth;
    if (c.showOnlyTermsAndConditions) {
        m_aboutContactUsButton->setTitle(AboutLocalizable::privacyPolicy());
        m_privacyPolicyButton->hide();
        if (m_howUninstallButton)
            m_howUninstallButton->hide();
    } else if (!c.haveContactUsWindow) {
        m_aboutContactUsButton->setTitle(AboutLocalizable::privacyPolicy());
        m_privacyPolicyButton->hide();
        m_bottomStackFillsEqually = true;
        m_bottomButtonsStackRightWidth = 90;
        m_stackViewCentering = -2;
    }
    if (c.shouldHideCreditsLink && m_aboutCreditsButton
        && m_informativeStack->indexOf(m_aboutCreditsButton) >= 0) {
        m_aboutCreditsButton->setTitle(QString());
        m_informativeStack->removeWidget(m_aboutCreditsButton);
        delete m_aboutCreditsButton.data();
    }
    if (c.isHiddenHowToUninstallLink && m_howUninstallButton
        && m_bottomStack->indexOf(m_howUninstallButton) >= 0) {
        m_bottomStack->removeWidget(m_howUninstallButton);
        delete m_howUninstallButton.data();
        m_bottomStack->setSpacing(aboutBottomSpacingWithoutUninstall);
    }
    layoutBottomRow();
    m_window->adjustSize();
}

void VLAboutWC::layoutBottomRow()
{
    m_bottomStack->setContentsMargins(0, 0, static_cast<int>(m_bottomButtonsStackRightWidth) / 4, 0);
    for (int i = 0; i < m_bottomStack->count(); ++i)
        m_bottomStack->setStretch(i, m_bottomStackFillsEqually ? 1 : 0);
}

int VLAboutWC::bottomStackSpacing() const
{
    return m_bottomStack->spacing();
}

void VLAboutWC::setAppReleaseVersionWithBuildNumber(const QString& version)
{
    m_appReleaseVersionWithBuildNumber = version;
    updateVersionLabel();
}

void VLAboutWC::updateVersionLabel()
{
    if (!m_configurator || !m_versionLabel || !m_configurator->aboutVersionLabel)
        return;
    m_versionLabel->setAttributedStringValue(m_configurator->aboutVersionLabel->attributedString(
        AboutLocalizable::versionDescription(m_appReleaseVersionWithBuildNumber)));
}

void VLAboutWC::openAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return;
    if (m_urlOpener)
        m_urlOpener(url);
}

void VLAboutWC::openProductsPage()
{
    if (m_configurator)
        openAddress(VLAboutLinks(VLAboutLinks::Case::downloads, m_configurator->aboutLinkSource).urlString());
}

void VLAboutWC::openMainPage()
{
    if (m_configurator)
        openAddress(VLAboutLinks(VLAboutLinks::Case::velmora, m_configurator->aboutLinkSource).urlString());
}

void VLAboutWC::openCreditsPage()
{
    if (m_configurator && !m_configurator->shouldHideCreditsLink)
        openAddress(VLAboutLinks(VLAboutLinks::Case::credits).urlString());
}

void VLAboutWC::openHowToUninstall()
{
    if (m_configurator && !m_configurator->isHiddenHowToUninstallLink && m_configurator->howUninstallURL)
        openAddress(m_configurator->howUninstallURL->toString());
}

void VLAboutWC::performContactUs()
{
    if (m_configurator && !m_configurator->haveContactUsWindow) {
        privacyPolicyButtonPressed();
        return;
    }
    if (m_onContactUs)
        m_onContactUs();
}

void VLAboutWC::facebookButtonPressed()
{
    openAddress(VLAboutLinks(VLAboutLinks::Case::facebook).urlString());
}

void VLAboutWC::youtubeButtonPressed()
{
    openAddress(VLAboutLinks(VLAboutLinks::Case::youtube).urlString());
}

void VLAboutWC::twitterButtonPressed()
{
    openAddress(VLAboutLinks(VLAboutLinks::Case::twitter).urlString());
}

void VLAboutWC::termsConditionsButtonPressed()
{
    openAddress(VLAboutLinks(VLAboutLinks::Case::termsConditions).urlString());
}

void VLAboutWC::privacyPolicyButtonPressed()
{
    openAddress(VLAboutLinks(VLAboutLinks::Case::privacyPolicy).urlString());
}

void VLAboutWC::showWindow()
{
    if (!m_window)
        return;
    // Over the window the user works in (the screen's middle when none is active).
    if (!m_window->isVisible()) {
        WindowCentring::showOverTheActiveWindow(m_window);
    } else {
        m_window->raise();
        m_window->activateWindow();
    }
}

void VLAboutWC::closeWindow()
{
    if (m_window)
        m_window->close();
}
