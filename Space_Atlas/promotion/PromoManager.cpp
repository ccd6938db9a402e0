/*
 * Owns the news manager, the tools downloader and the stored promotion state, and connects them to
 * the application. The first getInstance call builds them without any reader; setNewsEnvironment
 * later supplies the readers and callbacks and starts the refreshes. Questions from the news
 * manager and the tools window come back through the shared delegates object. The identity methods
 * are static and read the information dictionary on each call, with overloads that take the
 * dictionary and sub-ID as arguments. The support e-mail is put together from those same identity
 * values.
 */
#include "Space_Atlas/promotion/PromoManager.h"

#include "Space_Atlas/promotion/BrowserLink.h"
#include "Space_Atlas/promotion/MailLink.h"
#include "Space_Atlas/promotion/BundleSubIDManager.h"
#include "Space_Atlas/promotion/GearloftDialogWC.h"
#include "Space_Atlas/promotion/HTMLDownloader.h"
#include "Space_Atlas/promotion/MainBundleInfo.h"
#include "Space_Atlas/promotion/ObjcLinkManager.h"
#include "Space_Atlas/promotion/PromoBuildSettings.h"
#include "Space_Atlas/promotion/PromoDownloader.h"
#include "Space_Atlas/promotion/PromoLink.h"
#include "Space_Atlas/promotion/PromoManagerDelegates.h"
#include "Space_Atlas/promotion/PromoSettings.h"
#include "Space_Atlas/promotion/PromotionDefaults.h"
#include "Space_Atlas/promotion/SuiteManager.h"
#include "Space_Atlas/promotion/VCGLink.h"
#include "Space_Atlas/promotion/VLNewsManager.h"
#include "Space_Atlas/tasks/DataDecompressor.h"
#include "VLCommonCocoaControls/EmailLocalizable.h"
#include "platform/UserDefaults.h"

#include <QDateTime>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

// The folder name of the application's own data, as every other part of it names it.
const QString kDataFolderName = QStringLiteral("SpaceAtlas");

// Release "2.3", build "245" and sub-ID "7" give "2.3 (245.7)". The comparison uses the build with
// its sub-ID: release "3" and build "3" give plain "3", but with sub-ID "7" they give "3 (3.7)".
// With marks set, the equal case gives "3 (3)" as well.
std::optional<QString> releaseWithBuild(
    const QVariantMap& info, const std::optional<QString>& subId, bool marks)
{
    const auto release = MainBundleInfo::stringForKey(info, MainBundleInfo::kShortVersionKey);
    const auto build = PromoManager::getAppBuildVersionWithSubId(info, subId);
    if (release && build && (marks || *release != *build))
        return QStringLiteral("%1 (%2)").arg(*release, *build);
    // A missing build leaves the release alone; a missing release gives nothing, even when the
    // build is known.
    return release;
}

} // namespace

PromoManager& PromoManager::getInstance()
{
    static PromoManager* instance = nullptr;
    if (!instance) {
        // Must run before the constructor, which asks PromoSettings for the tools feed address
        // while creating its downloader.
        PromoSettings::LoadSpaceAtlasData();
        instance = new PromoManager; // lives for the rest of the run
    }
    return *instance;
}

PromoManager::PromoManager()
    : m_promotionDefaults(std::make_shared<PromotionDefaults>(
        platform::UserDefaults::standard(), BundleSubIDManager::subIdForNewsUsage().value_or(QString())))
    , m_delegates(std::make_shared<PromoManagerDelegates>(*this))
{
    // The environment is still empty here, so this downloader has no fetcher. It keeps
    // getGearloftDownloader valid until setNewsEnvironment puts another in its place.
    m_gearloftDownloader = createGearloftDownloader();
    auto news = std::make_shared<VLNewsManager>(QStringLiteral("group.com.velmora.Quenby-PRO-SIII"),
        PromoLink::getNewsLink(), getSuiteNewsType(),
        BundleSubIDManager::subIdForNewsUsage().value_or(QString()), blockSuperNews());
    news->setDefaults(m_promotionDefaults);
    // Goes through the setter so that the delegate is attached, which is why m_delegates has to
    // exist by now.
    setNewsManager(std::move(news));
    GearloftDialogWC::sharedController().setDelegate(m_delegates);
}

PromoManager::~PromoManager() = default;

void PromoManager::setNewsManager(std::shared_ptr<AbstractNewsManager> manager)
{
    // Null is accepted and leaves no news manager; isHasFreshNews then answers false.
    m_newsManager = std::move(manager);
    if (m_newsManager)
        m_newsManager->setDelegate(m_delegates);
}

void PromoManager::setNewsEnvironment(NewsEnvironment environment)
{
    // Stored before anything is refreshed, because createGearloftDownloader takes the tools reader
    // from this member and canNewsBeAutoShown takes its callbacks from it. A reader may answer
    // before its fetch returns.
    m_newsEnvironment = std::move(environment);
    // Only a VLNewsManager is given the downloader and refreshed here; any other manager passed to
    // setNewsManager is left as it is.
    if (auto* news = dynamic_cast<VLNewsManager*>(m_newsManager.get())) {
        news->setDownloader(m_newsEnvironment.downloader);
        news->refresh();
    }
    // The catalogue is read only through the environment's reader: a downloader without one
    // never fetches, and so never marks the catalogue as checked either.
    m_gearloftDownloader = createGearloftDownloader();
    m_gearloftDownloader->refresh();
}

HTMLDownloaderInitData PromoManager::toolsDownloaderInitData(
    VCGTarget target, const std::optional<QString>& cacheFolder, const std::optional<QUrl>& feed)
{
    HTMLDownloaderInitData data;
    data.keysPrefix = PromotionDefaults::keysPrefix(PromotionDefaults::toolsKeysRoot());
    data.htmlChangedNotificationName = GearloftDialogWC::HtmlChangedNotificationName();
    data.majorVersionUpdatedNotificationName = GearloftDialogWC::MajorVersionUpdatedNotificationName();
    data.embeddedSize = QSize(812, 471);
    // The ":/" prefix names a page compiled into the application as a Qt resource, so it needs no
    // network or cache.
    data.embeddedPage = target == VCGTarget::site ? QStringLiteral(":/promotion/gearloft_Site.html")
                                                  : QStringLiteral(":/promotion/gearloft_Pro.html");
    // Seven days: 7 * 86400 seconds.
    data.secondsBetweenUpdate = 604800;
    // The data holds a plain URL and a plain string, so a missing feed or cache folder is passed
    // on as an empty value.
    data.feedUrl = feed.value_or(QUrl());
    data.rootTag = QStringLiteral("gear_loft");
    data.fileNameToLoad = QStringLiteral("gearloft.html");
    data.cacheFolder = cacheFolder.value_or(QString());
    data.folderPrefix = QStringLiteral("Gearloft_v");
    return data;
}

std::shared_ptr<HTMLDownloader> PromoManager::createGearloftDownloader()
{
    HTMLDownloader::Fetcher fetch;
    // The lambda holds its own shared pointer to the reader, so the reader outlives a later change
    // of environment for as long as this downloader exists. Without a reader, fetch stays an empty
    // function.
    if (const std::shared_ptr<PromoDownloader> reader = m_newsEnvironment.toolsDownloader) {
        fetch = [reader](const QUrl& url, std::function<void(std::optional<QByteArray>)> answer) {
            reader->fetch(url, std::move(answer));
        };
    }
    // The decompressor and the clock are passed in as functions. The clock counts whole seconds,
    // the same unit as secondsBetweenUpdate.
    return std::make_shared<HTMLDownloader>(
        toolsDownloaderInitData(
            currentTarget(), subfolderNameInApplicationSupport(), PromoSettings::getGearloftXMLWebURL()),
        platform::UserDefaults::standard(), std::move(fetch),
        [](const QByteArray& data) { return DataDecompressor::decompressSignedData(data); },
        [] { return QDateTime::currentSecsSinceEpoch(); });
}

void PromoManager::setGearloftDownloader(std::shared_ptr<HTMLDownloader> downloader)
{
    // Null is ignored because the catalogue methods and getGearloftDownloader dereference the
    // member unchecked. A replacement may destroy the previous downloader, so a reference from
    // getGearloftDownloader must not be kept across this call or setNewsEnvironment.
    if (downloader)
        m_gearloftDownloader = std::move(downloader);
}

bool PromoManager::isHasFreshNews() const
{
    return m_newsManager && m_newsManager->hasFreshNews();
}

bool PromoManager::hasFreshCleanUpToolsForProVersion(bool proVersion) const
{
    // No content is compared as version 0.
    const std::optional<HTMLDownloader::Content> content = m_gearloftDownloader->buildContentData();
    return m_promotionDefaults->hasFreshCleanUpToolsBaseOnCurrentVersion(
        content ? content->majorVersion : 0, proVersion);
}

void PromoManager::markCleanUpToolsAsReaded()
{
    // Reads the version from the same source as hasFreshCleanUpToolsForProVersion, so marking and
    // checking work on the same number.
    if (const std::optional<HTMLDownloader::Content> content = m_gearloftDownloader->buildContentData())
        m_promotionDefaults->setReadedCleanUpToolsVersion(content->majorVersion);
}

bool PromoManager::canNewsBeAutoShown(bool mainWindowVisible, bool showNewsAutomatically, int autoshowType)
{
    return mainWindowVisible && showNewsAutomatically && autoshowType == 1;
}

bool PromoManager::canNewsBeAutoShown(const AbstractNewsManager& manager) const
{
    // A missing visibility callback counts as a hidden window, so nothing is shown automatically
    // before the environment is set. A missing setting callback counts as on.
    const NewsEnvironment& env = m_newsEnvironment;
    // The setting is on until the user turns it off.
    return canNewsBeAutoShown(env.isMainWindowVisible && env.isMainWindowVisible(),
        !env.isNeedShowNewsAutomatically || env.isNeedShowNewsAutomatically(), manager.autoshowType());
}

QString PromoManager::getAppName()
{
    return getAppName(MainBundleInfo::infoDictionary());
}

QString PromoManager::getAppName(const QVariantMap& info)
{
    return MainBundleInfo::stringForKey(info, MainBundleInfo::kNameKey)
        .value_or(QStringLiteral("Volume Cartographer"));
}

std::optional<QString> PromoManager::bundleIdentifier()
{
    return MainBundleInfo::stringForKey(MainBundleInfo::infoDictionary(), MainBundleInfo::kIdentifierKey);
}

std::optional<QString> PromoManager::getAppReleaseVersion()
{
    return MainBundleInfo::stringForKey(MainBundleInfo::infoDictionary(), MainBundleInfo::kShortVersionKey);
}

std::optional<QString> PromoManager::getAppBuildVersion()
{
    return MainBundleInfo::stringForKey(MainBundleInfo::infoDictionary(), MainBundleInfo::kVersionKey);
}

std::optional<QString> PromoManager::getAppBuildVersionWithSubId()
{
    // Takes the sub-ID meant for display; the news manager and the promotion defaults are set up
    // with subIdForNewsUsage instead.
    return getAppBuildVersionWithSubId(
        MainBundleInfo::infoDictionary(), BundleSubIDManager::subIdForUserDisplay());
}

std::optional<QString> PromoManager::getAppReleaseVersionWithBuildNumber()
{
    return getAppReleaseVersionWithBuildNumber(
        MainBundleInfo::infoDictionary(), BundleSubIDManager::subIdForUserDisplay());
}

std::optional<QString> PromoManager::getAppReleaseVersionWithBuildNumberWithMarks()
{
    return getAppReleaseVersionWithBuildNumberWithMarks(
        MainBundleInfo::infoDictionary(), BundleSubIDManager::subIdForUserDisplay());
}

std::optional<QString> PromoManager::getAppBuildVersionWithSubId(
    const QVariantMap& info, const std::optional<QString>& subId)
{
    const auto build = MainBundleInfo::stringForKey(info, MainBundleInfo::kVersionKey);
    // Build "245" with sub-ID "7" gives "245.7". A sub-ID without a build gives nothing.
    if (build && subId)
        return QStringLiteral("%1.%2").arg(*build, *subId);
    return build;
}

std::optional<QString> PromoManager::getAppReleaseVersionWithBuildNumber(
    const QVariantMap& info, const std::optional<QString>& subId)
{
    return releaseWithBuild(info, subId, false);
}

std::optional<QString> PromoManager::getAppReleaseVersionWithBuildNumberWithMarks(
    const QVariantMap& info, const std::optional<QString>& subId)
{
    return releaseWithBuild(info, subId, true);
}

std::optional<QString> PromoManager::subfolderNameInApplicationSupport()
{
    // The generic location carries no application name, so the folder name is added here.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return std::nullopt;
    return dataHome + QLatin1Char('/') + kDataFolderName;
}

bool PromoManager::isTidySuite()
{
    return SuiteManager::isTidySuite();
}

void PromoManager::openHelpURL()
{
    BrowserLink::open(ObjcLinkManager::urlForLinkType(VCGLink::helpPage));
}

void PromoManager::openProductPageInVelmoraCom()
{
    // Does nothing when the settings hold no product address.
    if (const auto url = PromoSettings::getTwinfoldExpertProductURLonVelmora())
        BrowserLink::open(*url);
}

SupportEmail PromoManager::makeSupportEmail(
    const std::optional<QString>& type, const std::optional<QString>& body)
{
    const QString name = getAppName();
    // The form with marks names the build even when it equals the release, so a support message
    // does not lose it.
    const QString version = getAppReleaseVersionWithBuildNumberWithMarks().value_or(QString());
    const QString identifier = bundleIdentifier().value_or(QString());
    const QString system
        = QStringLiteral("%1 (%2 %3)")
              .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion());
    // Gives three lines: name and version, identifier, system. A missing version or identifier
    // leaves its place blank and the e-mail is still made.
    const QString description = QStringLiteral("%1 %2\n%3\n%4\n").arg(name, version, identifier, system);
    const QString signature = QStringLiteral("\n\n") + EmailLocalizable::signatureForComputer(description);
    // The signature starts with two line breaks, which keep it apart from the body; without a body
    // the message begins with them.
    return SupportEmail { PromoBuildSettings::supportEmailAddress(),
        type ? name + QLatin1Char(' ') + *type : name, body.value_or(QString()) + signature };
}

void PromoManager::createEmailOfType(const std::optional<QString>& type, const std::optional<QString>& body)
{
    const SupportEmail email = makeSupportEmail(type, body);
    // A composer that has been set receives the finished e-mail, and MailLink is then not called.
    if (m_emailComposer) {
        m_emailComposer(email);
        return;
    }
    MailLink::compose(email);
}
