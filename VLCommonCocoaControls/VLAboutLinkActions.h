#pragma once

#include "VLCommonCocoaControls/VLAboutConfigurator.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// What the about window's buttons open: the maker's pages, the social pages, the legal pages,
// the uninstall guide, and contact-us (the privacy policy when the application has no
// contact window). Links the configurator hides open nothing; without a configurator only
// the fixed pages open.
class VLAboutLinkActions {
public:
    explicit VLAboutLinkActions(const std::optional<VLAboutConfigurator>& configurator);

    // Opens an address; the default browser by default. Tests record instead.
    void setUrlOpener(std::function<void(const QUrl&)> opener) { m_urlOpener = std::move(opener); }
    void setOnContactUs(std::function<void()> action) { m_onContactUs = std::move(action); }

    void openProductsPage();
    void openMainPage();
    void openCreditsPage();
    void openHowToUninstall();
    void performContactUs();
    void facebookButtonPressed();
    void youtubeButtonPressed();
    void twitterButtonPressed();
    void termsConditionsButtonPressed();
    void privacyPolicyButtonPressed();

private:
    void openAddress(const QString& address);

    const std::optional<VLAboutConfigurator>& m_configurator;
    std::function<void(const QUrl&)> m_urlOpener;
    std::function<void()> m_onContactUs;
};
