/*
 * Connects the services and the news to the rest of the application at start. install only
 * registers makers and link openers, while setUpNews hands the promotion manager its questions
 * about the window and the settings. In both, readFeeds decides whether readers are made at all.
 */
#include "Space_Atlas/app/ProgramServices.h"

#include "Space_Atlas/app/AnalyticsCenterService.h"
#include "Space_Atlas/app/RateManagerService.h"
#include "Space_Atlas/app/RatePageFetcher.h"
#include "Space_Atlas/app/SharedServices.h"
#include "Space_Atlas/access/GrantAccessFactory.h"
#include "Space_Atlas/promotion/BrowserLink.h"
#include "Space_Atlas/promotion/HTMLDownloader.h"
#include "Space_Atlas/promotion/NewsFeed.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "VLCommonCocoaControls/VLGrantAccessVC.h"

#include <QPointer>
#include <QWidget>

void ProgramServices::install(bool readFeeds)
{
    SharedServices::Factories services;
    services.makeAnalyticsService = &AnalyticsCenterService::make;
    // Captures the flag by value, since the maker runs after install has returned; the reader is
    // made only then.
    services.makeRateService = [readFeeds] {
        return RateManagerService::make(
            readFeeds ? std::make_shared<RatePageFetcher>(HTMLDownloader::maxDownloadBytes) : nullptr);
    };
    SharedServices::installFactories(std::move(services));
    // The Disk Access page's links: without a browser an alert names the address.
    const auto openInBrowser = [](const QUrl& url) { BrowserLink::open(url); };
    VLGrantAccessVC::setUrlOpener(openInBrowser);
    GrantAccessFactory::setHelpPageOpener(openInBrowser);
}

void ProgramServices::setUpNews(QWidget& window, bool readFeeds)
{
    PromoManager::NewsEnvironment news;
    // The QPointer becomes null when the window is destroyed, so a late call answers false. Qt
    // still counts a minimised window as visible, hence the extra test.
    news.isMainWindowVisible = [target = QPointer<QWidget>(&window)] {
        return target && target->isVisible() && !target->isMinimized();
    };
    news.isNeedShowNewsAutomatically
        = [] { return RateDialogDefaults::standard().isNeedShowNewsAutomatically(); };
    if (readFeeds) {
        // Two readers, because each carries its own size cap.
        news.downloader = std::make_shared<RatePageFetcher>(NewsFeed::maxBytes);
        news.toolsDownloader = std::make_shared<RatePageFetcher>(HTMLDownloader::maxDownloadBytes);
    }
    PromoManager::getInstance().setNewsEnvironment(std::move(news));
}
