#pragma once

#include "VLCommonCocoaControls/VLAboutConfigurator.h"
#include "VLCommonCocoaControls/VLAboutLinkActions.h"
#include "VLCommonCocoaControls/VLAboutWindowViews.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// The about window: the application's name and version, the maker's copyright and logo,
// three social buttons, the products, credits and contact-us buttons and a row of legal
// links. Everything that differs between applications comes in one configurator; the views
// take its look, and the link actions open what the buttons name.
class VLAboutWC : public QObject {
public:
    using Configurator = VLAboutConfigurator;

    VLAboutWC();
    ~VLAboutWC() override;

    WindowWithCustomControls* window() const { return m_views.window(); }
    const VLAboutWindowViews& views() const { return m_views; }
    VLAboutLinkActions& links() { return m_links; }

    const std::optional<Configurator>& configurator() const { return m_configurator; }
    void setConfigurator(std::optional<Configurator> configurator);
    void setOnContactUs(std::function<void()> action) { m_links.setOnContactUs(std::move(action)); }
    // Opens an address; the default browser by default. Tests record instead.
    void setUrlOpener(std::function<void(const QUrl&)> opener) { m_links.setUrlOpener(std::move(opener)); }
    void setAppReleaseVersionWithBuildNumber(const QString& version);

    void showWindow();
    void closeWindow();

private:
    void connectButtons();
    void applyConfigurator();
    void updateVersionLabel();
    QString appName() const;

    std::optional<Configurator> m_configurator;
    VLAboutWindowViews m_views;
    VLAboutLinkActions m_links { m_configurator };
    QString m_appReleaseVersionWithBuildNumber;
};
