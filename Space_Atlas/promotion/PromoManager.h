#pragma once

#include "Space_Atlas/promotion/SupportEmail.h"
#include "Space_Atlas/promotion/VCGTarget.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class AbstractNewsManager;
class HTMLDownloader;
struct HTMLDownloaderInitData;
class PromoDownloader;
class PromoManagerDelegates;
class PromotionDefaults;

// The application's identity (name, identifier, versions, edition, own data folder) and
// the help-page opener. Identity is reached through static members only; the shared
// instance is the promotion owner that the news and tools machinery builds on.
class PromoManager : public QObject {
public:
    // Fills the promotion addresses before the first instance is made. Main thread only.
    static PromoManager& getInstance();

    static QString getAppName();
    static std::optional<QString> bundleIdentifier();
    static std::optional<QString> getAppReleaseVersion();
    static std::optional<QString> getAppBuildVersion();
    static std::optional<QString> getAppBuildVersionWithSubId();
    // "2.3 (245)", or the release alone when both are equal.
    static std::optional<QString> getAppReleaseVersionWithBuildNumber();
    // "2.3 (245)" whenever both are known, also when they are equal.
    static std::optional<QString> getAppReleaseVersionWithBuildNumberWithMarks();

    // The same from a given information dictionary and sub-ID.
    static QString getAppName(const QVariantMap& info);
    static std::optional<QString> getAppBuildVersionWithSubId(
        const QVariantMap& info, const std::optional<QString>& subId);
    static std::optional<QString> getAppReleaseVersionWithBuildNumber(
        const QVariantMap& info, const std::optional<QString>& subId);
    static std::optional<QString> getAppReleaseVersionWithBuildNumberWithMarks(
        const QVariantMap& info, const std::optional<QString>& subId);

    static VCGTarget currentTarget() { return kBuildTarget; }
    static bool isSiteVersion() { return currentTarget() == VCGTarget::site; }
    // The application's own folder in the user's data folder; not created here.
    static std::optional<QString> subfolderNameInApplicationSupport();
    static bool isTidySuite();

    // The support e-mail: subject "<name> <type>" (the name alone without a type), the body
    // followed by a signature describing the application and the system.
    static SupportEmail makeSupportEmail(
        const std::optional<QString>& type, const std::optional<QString>& body);
    // Hands the support e-mail to the system's mail composer: `xdg-email` with an argument list,
    // else the default handler of its mailto: address. Nothing is reported when neither works.
    void createEmailOfType(const std::optional<QString>& type, const std::optional<QString>& body);
    // Replaces the composer (the default runs xdg-email or opens the mailto: address); for tests.
    void setEmailComposer(std::function<void(const SupportEmail&)> composer)
    {
        m_emailComposer = std::move(composer);
    }

    // Opens the help page in the default browser; without one, an alert gives its address.
    static void openHelpURL();
    static void openProductPageInVelmoraCom();

    // What the news and the tools catalogue need from the application.
    struct NewsEnvironment {
        std::function<bool()> isMainWindowVisible;
        std::function<bool()> isNeedShowNewsAutomatically;
        // Reads the news feed; none fetches nothing.
        std::shared_ptr<PromoDownloader> downloader;
        // Reads the tools catalogue's feed and pages; none fetches nothing.
        std::shared_ptr<PromoDownloader> toolsDownloader;
    };
    // Hands the environment over and starts reading each feed whose downloader is given.
    void setNewsEnvironment(NewsEnvironment environment);
    const NewsEnvironment& newsEnvironment() const { return m_newsEnvironment; }

    AbstractNewsManager* newsManager() const { return m_newsManager.get(); }
    void setNewsManager(std::shared_ptr<AbstractNewsManager> manager);
    PromotionDefaults& promotionDefaults() const { return *m_promotionDefaults; }
    bool isNeedMakeToolsAlreadyShowed() const { return m_isNeedMakeToolsAlreadyShowed; }
    void setIsNeedMakeToolsAlreadyShowed(bool value) { m_isNeedMakeToolsAlreadyShowed = value; }

    // How the tools catalogue is kept: its keys, feed, cache folder, the application's own page
    // of the edition and the tools window's notifications.
    static HTMLDownloaderInitData toolsDownloaderInitData(
        VCGTarget target, const std::optional<QString>& cacheFolder, const std::optional<QUrl>& feed);
    // A new tools downloader over the environment's tools reader; without one it never fetches.
    std::shared_ptr<HTMLDownloader> createGearloftDownloader();
    HTMLDownloader& getGearloftDownloader() const { return *m_gearloftDownloader; }
    // Replaces the tools downloader; for tests.
    void setGearloftDownloader(std::shared_ptr<HTMLDownloader> downloader);

    static bool blockSuperNews() { return true; }
    // The news type of the news manager: 3 inside the maker's suite, 1 otherwise.
    static int getSuiteNewsType() { return isTidySuite() ? 3 : 1; }
    bool isHasFreshNews() const;
    bool hasFreshCleanUpTools() const { return hasFreshCleanUpToolsForProVersion(true); }
    bool hasFreshCleanUpToolsForProVersion(bool proVersion) const;
    // Records the catalogue's major version (0 for the application's own page) as read;
    // nothing without a catalogue.
    void markCleanUpToolsAsReaded();
    // News appear on their own only over a visible main window, with the setting on, and when
    // the feed's rule is type 1.
    static bool canNewsBeAutoShown(bool mainWindowVisible, bool showNewsAutomatically, int autoshowType);
    bool canNewsBeAutoShown(const AbstractNewsManager& manager) const;

private:
    PromoManager();
    ~PromoManager() override;

    std::function<void(const SupportEmail&)> m_emailComposer;
    std::shared_ptr<PromotionDefaults> m_promotionDefaults;
    std::shared_ptr<PromoManagerDelegates> m_delegates;
    std::shared_ptr<AbstractNewsManager> m_newsManager;
    std::shared_ptr<HTMLDownloader> m_gearloftDownloader;
    NewsEnvironment m_newsEnvironment;
    bool m_isNeedMakeToolsAlreadyShowed = false;
};
