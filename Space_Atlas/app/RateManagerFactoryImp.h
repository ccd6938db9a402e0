#pragma once

#include "VelmoraRate/RateManagerFactory.h"

#include <QUrl>

#include <memory>

class PromoDownloader;

// The application's answers to the rate package: the rate page first, its loader made at
// start, the data codec for the rule, and the logs in "Usage" of the application's data folder.
class RateManagerFactoryImp : public RateManagerFactory {
public:
    // The pages' feeds are read through `pageReader`; none reads nothing.
    explicit RateManagerFactoryImp(std::shared_ptr<PromoDownloader> pageReader = nullptr);

    std::shared_ptr<RateUniversalHTMLLoader> makeLoader(const QString& identifier) override;
    WindowIdentifier initialWindowIdentifier() const override { return WindowIdentifier::rate; }
    QList<WindowIdentifier> preloadedWindowIdentifiers() const override { return { WindowIdentifier::rate }; }
    std::shared_ptr<RateDataDecompressor> decompressor() const override { return m_rateDataDecompressor; }
    QString privateAnalyticsDirectory() const override { return m_privateAnalyticsDirectory; }
    QWidget* mainWindow() const override;

    // The page's feed: "rate/<id>-info.xml" in the promotion directory; none when the build names
    // no download server.
    static QUrl feedUrlFor(const QString& fullId);
    // The folder that holds the pages' versions.
    static QString applicationFolder();

private:
    std::shared_ptr<RateDataDecompressor> m_rateDataDecompressor;
    QString m_privateAnalyticsDirectory;
    std::shared_ptr<PromoDownloader> m_pageReader;
};
