/*
 * Tells the rate package where a page and its show rule lie and how large the page is, all taken
 * from an HTMLDownloader. The longer constructor builds that downloader from settingsFor and
 * starts a refresh. The getters ask for the content at each call instead of storing it, so two
 * calls may see different versions.
 */
#include "Space_Atlas/app/RateUniversalHTMLLoaderImp.h"

#include "Space_Atlas/promotion/PromoSettings.h"
#include "Space_Atlas/tasks/DataDecompressor.h"
#include "platform/UserDefaults.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

// The getters use the downloader unchecked, so it must be set before the first of them is called;
// the constructor below passes null and fills it in itself.
RateUniversalHTMLLoaderImp::RateUniversalHTMLLoaderImp(
    QString typeIdentifier, QString fullId, std::unique_ptr<HTMLDownloader> downloader)
    : m_typeIdentifier(std::move(typeIdentifier))
    , m_fullId(std::move(fullId))
    , m_downloader(std::move(downloader))
{
}

RateUniversalHTMLLoaderImp::RateUniversalHTMLLoaderImp(QString typeIdentifier, QString fullId,
    const QUrl& feed, const QString& cacheFolder, std::shared_ptr<PromoDownloader> reader)
    : RateUniversalHTMLLoaderImp(typeIdentifier, fullId, nullptr)
{
    // Stays empty without a reader. Otherwise the function shares ownership of the reader and
    // keeps it alive for as long as it exists itself.
    HTMLDownloader::Fetcher fetch;
    if (reader) {
        fetch = [reader](const QUrl& url, std::function<void(std::optional<QByteArray>)> answer) {
            reader->fetch(url, std::move(answer));
        };
    }
    // Downloaded data is unpacked with the codec's default key alone; the fallback key of
    // RateDataDecompressorImp is not tried here.
    m_downloader = std::make_unique<HTMLDownloader>(
        settingsFor(m_fullId, feed, cacheFolder, PromoSettings::getRateTheAppLink().has_value()),
        platform::UserDefaults::standard(), std::move(fetch),
        [](const QByteArray& data) { return DataDecompressor::decompressSignedData(data); },
        [] { return QDateTime::currentSecsSinceEpoch(); });
    m_downloader->refresh();
}

HTMLDownloaderInitData RateUniversalHTMLLoaderImp::settingsFor(
    const QString& fullId, const QUrl& feed, const QString& cacheFolder, bool withStorePage)
{
    HTMLDownloaderInitData settings;
    // The id at the end keeps the values of different pages apart in the shared defaults. Another
    // prefix would leave values stored under the old one unread.
    settings.keysPrefix = QStringLiteral("PROMO_MANAGER:gearloft") + fullId;
    // Announced for whoever listens; the rate pages read their content afresh each time.
    settings.htmlChangedNotificationName
        = QStringLiteral("RateUniversalHTMLLoaderImp.htmlChangedNotificationName");
    settings.majorVersionUpdatedNotificationName
        = QStringLiteral("RateUniversalHTMLLoaderImp.majorVersionUpdatedNotificationName");
    settings.embeddedSize = QSize(760, 361);
    // Both variants share the size above and the rule file below, so a change to either has to
    // suit both pages.
    settings.embeddedPage = withStorePage ? QStringLiteral(":/rate/rate.html")
                                          : QStringLiteral(":/rate/rate-without-store.html");
    // pathToJS looks for this file name beside the page, so the two must stay the same.
    settings.embeddedCompanions = { QStringLiteral(":/rate/rate.cer") };
    // One day: 24 * 60 * 60 seconds.
    settings.secondsBetweenUpdate = 86400;
    settings.feedUrl = feed;
    settings.rootTag = QStringLiteral("rate");
    settings.fileNameToLoad = QStringLiteral("rate.html");
    settings.cacheFolder = cacheFolder;
    // The id "rate" gives "Rate_rate_v".
    settings.folderPrefix = QStringLiteral("Rate_") + fullId + QStringLiteral("_v");
    return settings;
}

std::optional<QString> RateUniversalHTMLLoaderImp::pathToHTML() const
{
    const std::optional<HTMLDownloader::Content> content = m_downloader->buildContentData();
    if (!content)
        return std::nullopt;
    return content->htmlPath;
}

// Missing content shows as 0 by 0 here, where the path getters answer none.
QSize RateUniversalHTMLLoaderImp::htmlSize() const
{
    const std::optional<HTMLDownloader::Content> content = m_downloader->buildContentData();
    return content ? content->contentSize : QSize(0, 0);
}

// Swaps the file name within the page's folder: "/data/page/rate.html" gives
// "/data/page/rate.cer". Whether that file exists is not checked.
std::optional<QString> RateUniversalHTMLLoaderImp::pathToJS() const
{
    const std::optional<QString> page = pathToHTML();
    if (!page)
        return std::nullopt;
    return QFileInfo(*page).absoluteDir().filePath(QStringLiteral("rate.cer"));
}
