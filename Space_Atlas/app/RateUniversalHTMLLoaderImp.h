#pragma once

#include "Space_Atlas/promotion/HTMLDownloader.h"
#include "Space_Atlas/promotion/PromoDownloader.h"
#include "VelmoraRate/RateUniversalHTMLLoader.h"

#include <memory>

// A rate page's loader: its content comes from a downloader fed by "rate/<id>-info.xml" of the
// promotion directory, kept in the application's folder, the application's own page until then.
class RateUniversalHTMLLoaderImp : public RateUniversalHTMLLoader {
public:
    RateUniversalHTMLLoaderImp(
        QString typeIdentifier, QString fullId, std::unique_ptr<HTMLDownloader> downloader);
    // With the standard defaults, reading the feed through `reader` (none reads nothing); starts
    // a refresh.
    RateUniversalHTMLLoaderImp(QString typeIdentifier, QString fullId, const QUrl& feed,
        const QString& cacheFolder, std::shared_ptr<PromoDownloader> reader);

    // The application's own page comes with the application's own show rule ("rate.cer" beside
    // it); its "Rate" link is left out when the build names no store page.
    static HTMLDownloaderInitData settingsFor(
        const QString& fullId, const QUrl& feed, const QString& cacheFolder, bool withStorePage = true);

    std::optional<QString> pathToHTML() const override;
    QSize htmlSize() const override;
    std::optional<QString> pathToJS() const override;
    QString typeIdentifier() const override { return m_typeIdentifier; }
    const QString& fullId() const { return m_fullId; }
    HTMLDownloader& downloader() const { return *m_downloader; }

private:
    QString m_typeIdentifier;
    QString m_fullId;
    std::unique_ptr<HTMLDownloader> m_downloader;
};
