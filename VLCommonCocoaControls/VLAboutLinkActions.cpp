/*
 * Turns a button press into an address and hands it to one replaceable opener. The methods for
 * application-specific links consult the configurator first, the social and legal ones go straight
 * to a fixed address, and both routes end in openAddress(). The configurator is held by reference,
 * so it must outlive this object, and values assigned to it later count from the next press.
 */
#include "VLCommonCocoaControls/VLAboutLinkActions.h"

#include "VLCommonCocoaControls/VLAboutLinks.h"

#include <QDesktopServices>

VLAboutLinkActions::VLAboutLinkActions(const std::optional<VLAboutConfigurator>& configurator)
    : m_configurator(configurator)
    , m_urlOpener([](const QUrl& url) { QDesktopServices::openUrl(url); })
{
}

void VLAboutLinkActions::openAddress(const QString& address)
{
    // Strict parsing rejects malformed text instead of repairing it. The scheme test stops
    // relative text: "some/page" is a valid QUrl but has no scheme, so nothing opens.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return;
    // The setter accepts an empty function, and calling one would throw std::bad_function_call.
    if (m_urlOpener)
        m_urlOpener(url);
}

void VLAboutLinkActions::openProductsPage()
{
    if (m_configurator)
        openAddress(VLAboutLinks(VLAboutLinks::Case::downloads, m_configurator->aboutLinkSource).urlString());
}

void VLAboutLinkActions::openMainPage()
{
    if (m_configurator)
        openAddress(VLAboutLinks(VLAboutLinks::Case::velmora, m_configurator->aboutLinkSource).urlString());
}

void VLAboutLinkActions::openCreditsPage()
{
    // The credits address carries no source, so the configurator is needed only for its hide flag.
    if (m_configurator && !m_configurator->shouldHideCreditsLink)
        openAddress(VLAboutLinks(VLAboutLinks::Case::credits).urlString());
}

void VLAboutLinkActions::openHowToUninstall()
{
    // The URL goes back to text so that it passes the same checks as the built-in links.
    if (m_configurator && !m_configurator->isHiddenHowToUninstallLink && m_configurator->howUninstallURL)
        openAddress(m_configurator->howUninstallURL->toString());
}

void VLAboutLinkActions::performContactUs()
{
    // This case returns early, so a contact action that was set is not called.
    if (m_configurator && !m_configurator->haveContactUsWindow) {
        privacyPolicyButtonPressed();
        return;
    }
    if (m_onContactUs)
        m_onContactUs();
}

void VLAboutLinkActions::facebookButtonPressed()
{
    openAddress(VLAboutLinks(VLAboutLinks::Case::facebook).urlString());
}

void VLAboutLinkActions::youtubeButtonPressed()
{
    openAddress(VLAboutLinks(VLAboutLinks::Case::youtube).urlString());
}

void VLAboutLinkActions::twitterButtonPressed()
{
    openAddress(VLAboutLinks(VLAboutLinks::Case::twitter).urlString());
}

void VLAboutLinkActions::termsConditionsButtonPressed()
{
    openAddress(VLAboutLinks(VLAboutLinks::Case::termsConditions).urlString());
}

void VLAboutLinkActions::privacyPolicyButtonPressed()
{
    openAddress(VLAboutLinks(VLAboutLinks::Case::privacyPolicy).urlString());
}
