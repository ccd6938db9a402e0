/*
 * Answers the rate package's requests for loaders, a decoder, a log folder and a parent window.
 * makeLoader derives the feed address from the promotion directory and the page's id, and the
 * loaders share the one reader given at construction.
 */
#include "Space_Atlas/app/RateManagerFactoryImp.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/RateDataDecompressorImp.h"
#include "Space_Atlas/app/RateUniversalHTMLLoaderImp.h"
#include "Space_Atlas/promotion/PromoSettings.h"
#include "Space_Atlas/scan/PathsGenerator.h"

#include <QApplication>

RateManagerFactoryImp::RateManagerFactoryImp(std::shared_ptr<PromoDownloader> pageReader)
    : m_rateDataDecompressor(std::make_shared<RateDataDecompressorImp>())
    , m_privateAnalyticsDirectory(PathsGenerator::joinPath(applicationFolder(), QStringLiteral("Usage")))
    , m_pageReader(std::move(pageReader))
{
}

QString RateManagerFactoryImp::applicationFolder()
{
    return PathsGenerator::GetInstance().buildApplicationFolderPathInApplicationSupport();
}

QUrl RateManagerFactoryImp::feedUrlFor(const QString& fullId)
{
    // Comes before the directory is read from the same settings; keep this order.
    PromoSettings::LoadSpaceAtlasData();
    const std::optional<QUrl> directory = PromoSettings::getServerPromoDirectory();
    if (!directory)
        return QUrl();
    QUrl feed = *directory;
    // Adds the slash only where it is missing: "/promo" and "/promo/" with id "rate" both give
    // "/promo/rate/rate-info.xml".
    feed.setPath(feed.path() + (feed.path().endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
        + QStringLiteral("rate/") + fullId + QStringLiteral("-info.xml"));
    return feed;
}

std::shared_ptr<RateUniversalHTMLLoader> RateManagerFactoryImp::makeLoader(const QString& identifier)
{
    const QString fullId = identifier;
    return std::make_shared<RateUniversalHTMLLoaderImp>(
        identifier, fullId, feedUrlFor(fullId), applicationFolder(), m_pageReader);
}

QWidget* RateManagerFactoryImp::mainWindow() const
{
    // Searched anew at each call, so a window created later is found too; the first match wins.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<AppMainWindow*>(widget))
            return widget;
    return nullptr;
}
