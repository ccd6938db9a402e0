/*
 * Ties the about window's views to its link actions and feeds both from one configurator. The
 * constructor wires the buttons once; setConfigurator() then stores the values and pushes the
 * version and the look into the views. The version has its own path, so it can change later
 * without the whole look being applied again.
 */
#include "VLCommonCocoaControls/VLAboutWC.h"

#include "VLCocoaPackage/WindowCentring.h"
#include "VLCommonCocoaControls/AboutLocalizable.h"
#include "foundation/Bundle.h"

VLAboutWC::VLAboutWC()
{
    connectButtons();
}

VLAboutWC::~VLAboutWC() = default;

void VLAboutWC::connectButtons()
{
    // This must run before a configurator is applied, because applying one may delete the credits
    // and uninstall buttons, and their getters would then return null.
    const VLAboutWindowViews& v = m_views;
    // The lambdas keep a bare pointer to a member of this object. Passing `this` as the context
    // makes Qt drop the connections together with it.
    VLAboutLinkActions* links = &m_links;
    connect(v.aboutVelmoraProductsButton(), &QAbstractButton::clicked, this,
        [links] { links->openProductsPage(); });
    connect(v.aboutCreditsButton(), &QAbstractButton::clicked, this, [links] { links->openCreditsPage(); });
    connect(
        v.aboutContactUsButton(), &QAbstractButton::clicked, this, [links] { links->performContactUs(); });
    connect(v.velmoraIcon(), &QAbstractButton::clicked, this, [links] { links->openMainPage(); });
    connect(v.faceBookIcon(), &QAbstractButton::clicked, this, [links] { links->facebookButtonPressed(); });
    connect(v.youtubeIcon(), &QAbstractButton::clicked, this, [links] { links->youtubeButtonPressed(); });
    connect(v.twitterIcon(), &QAbstractButton::clicked, this, [links] { links->twitterButtonPressed(); });
    connect(v.termsConditionsButton(), &QAbstractButton::clicked, this,
        [links] { links->termsConditionsButtonPressed(); });
    connect(v.privacyPolicyButton(), &QAbstractButton::clicked, this,
        [links] { links->privacyPolicyButtonPressed(); });
    connect(
        v.howUninstallButton(), &QAbstractButton::clicked, this, [links] { links->openHowToUninstall(); });
    v.window()->setTarget(
        this, [this] { closeWindow(); }, WindowWithCustomControls::WindowButton::Close);
}

QString VLAboutWC::appName() const
{
    // The configurator's name comes first, then the bundle's, then a fixed text. A missing and an
    // empty bundle name count the same, but an empty defaultAppName is still a set value and is
    // returned as it is.
    if (m_configurator && m_configurator->defaultAppName)
        return *m_configurator->defaultAppName;
    const QString bundleName = Bundle::mainBundle().bundleName().value_or(QString());
    return bundleName.isEmpty() ? QStringLiteral("App Name") : bundleName;
}

void VLAboutWC::setConfigurator(std::optional<Configurator> configurator)
{
    // Assigned in place, so m_links, which refers to this same optional, sees the new values at
    // once. Passing no configurator leaves the current look on screen, because applyConfigurator()
    // then returns early.
    m_configurator = std::move(configurator);
    applyConfigurator();
}

void VLAboutWC::applyConfigurator()
{
    if (!m_configurator || !m_views.window())
        return;
    // This replaces a version set earlier through the public setter; one set afterwards stays
    // until the next configurator.
    setAppReleaseVersionWithBuildNumber(m_configurator->getAppReleaseVersionWithBuildNumber);
    m_views.applyLook(*m_configurator, appName());
}

void VLAboutWC::setAppReleaseVersionWithBuildNumber(const QString& version)
{
    m_appReleaseVersionWithBuildNumber = version;
    updateVersionLabel();
}

void VLAboutWC::updateVersionLabel()
{
    if (!m_configurator || !m_views.versionLabel() || !m_configurator->aboutVersionLabel)
        return;
    m_views.versionLabel()->setAttributedStringValue(m_configurator->aboutVersionLabel->attributedString(
        AboutLocalizable::versionDescription(m_appReleaseVersionWithBuildNumber)));
}

void VLAboutWC::showWindow()
{
    WindowWithCustomControls* window = m_views.window();
    if (!window)
        return;
    // Over the window the user works in (the screen's middle when none is active).
    if (!window->isVisible()) {
        WindowCentring::showOverTheActiveWindow(window);
    } else {
        // A window already on screen keeps its position: it is only brought to the front and asked
        // to take the focus.
        window->raise();
        window->activateWindow();
    }
}

void VLAboutWC::closeWindow()
{
    if (WindowWithCustomControls* window = m_views.window())
        window->close();
}
