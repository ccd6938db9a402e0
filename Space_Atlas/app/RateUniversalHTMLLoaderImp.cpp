#include "Space_Atlas/app/RateUniversalHTMLLoaderImp.h"

#include "Space_Atlas/app/RatePageFetcher.h"
#include "Space_Atlas/tasks/DataDecompressor.h"
#include "platform/UserDefaults.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

RateUniversalHTMLLoaderImp::RateUniversalHTMLLoaderImp(
    QString typeIdentifier, QString fullId, std::unique_ptr<HTMLDownloader> downloader)
    : m_typeIdentifier(std::move(typeIdentifier))
    , m_fullId(std::move(fullId))
    , m_downloader(std::move(downloader))
{
}

RateUniversalHTMLLoaderImp::RateUniversalHTMLLoaderImp(
    QString typeIdentifier, QString fullId, const QUrl& feed, const QString& cacheFolder)
    : RateUniversalHTMLLoaderImp(typeIdentifier, fullId, nullptr)
{
    static RatePageFetcher* fetcher
        = new RatePageFetcher(HTMLDownloader::maxDownloadBytes); // lives until the program ends
    m_downloader = std::make_unique<HTMLDownloader>(
        settingsFor(m_fullId, feed, cacheFolder), platform::UserDefaults::standard(),
        [](const QUrl& url, std::function<void(std::optional<QByteArray>)> answer) {
            fetcher->fetch(url, std::move(answer));
        },
        [](const QByteArray& data) { return DataDecompressor::decompressSignedData(data); },
        [] { return QDateTime::currentSecsSinceEpoch(); });
    m_downloader->refresh();
}

HTMLDownloaderInitData RateUniversalHTMLLoaderImp::settingsFor(
    const QString& fullId, const QUrl& feed, const QString& cacheFolder)
{
    HTMLDownloaderInitData settings;
    settings.keysPrefix = QStringLiteral("PROMO_MANAGER:gearloft") + fullId;
    // Announced for whoever listens; the rate pages read their content afresh each time.
    settings.htmlChangedNotificationName
        = QStringLiteral("RateUniversalHTMLLoaderImp.htmlChangedNotificationName");
    settings.majorVersionUpdatedNotificationName
        = QStringLiteral("RateUniversalHTMLLoaderImp.majorVersionUpdatedNotificationName");
    settings.embeddedSize = QSize(760, 361);
    settings.embeddedPage = QStringLiteral(":/rate/rate.html");
    settings.secondsBetweenUpdate = 86400;
    settings.feedUrl = feed;
    settings.rootTag = QStringLiteral("rate");
    settings.fileNameToLoad = QStringLiteral("rate.html");
    settings.cacheFolder = cacheFolder;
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

QSize RateUniversalHTMLLoaderImp::htmlSize() const
{
    const std::optional<HTMLDownloader::Content> content = m_downloader->buildContentData();
    return content ? content->contentSize : QSize(0, 0);
}

std::optional<QString> RateUniversalHTMLLoaderImp::pathToJS() const
{
    const std::optional<QString> page = pathToHTML();
    if (!page)
        return std::nullopt;
    return QFileInfo(*page).absoluteDir().filePath(QStringLiteral("rate.cer"));
}
