#include "Space_Atlas/app/AnalyticsCenterService.h"
#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/MainWindowAssembly.h"
#include "Space_Atlas/app/RateManagerService.h"
#include "Space_Atlas/app/RatePageFetcher.h"
#include "Space_Atlas/app/SharedServices.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"
#include "Space_Atlas/app/p1AppDelegate.h"
#include "Space_Atlas/promotion/HTMLDownloader.h"
#include "Space_Atlas/promotion/NewsFeed.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/promotion/PromoSettings.h"
#include "Space_Atlas/promotion/PromotionCover.h"
#include "Space_Atlas/promotion/SupportDialogWindowPresenter.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "Space_Atlas/tasks/BashSudoLauncher.h"
#include "Space_Atlas/tasks/TaskTexts.h"
#include "Space_Atlas/textkit/MarkupBridge.h"
#include "Space_Atlas/textkit/TextBundle.h"
#include "Space_Atlas/textkit/TextFormatter.h"
#include "Space_Atlas/texts/AlertsStylesApplyer.h"
#include "VLCocoaPackage/WindowBackgroundMover.h"
#include "VelmoraRate/StarRateWindowController.h"
#include "foundation/Scheduler.h"
#include "platform/ProcessLimits.h"
#include "platform/Sound.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QPointer>

#include <vector>

namespace {

// The tasks' texts, from the application's strings tables; arguments go in as plain text.
QString localizedTaskText(const char* table, const char* key, const char* english, const QStringList& arguments)
{
    const QString format = TextBundle::shared(TextBundle::Shared::Main)
                               ->localizedString(QLatin1String(key), QString::fromUtf8(english), QLatin1String(table));
    const std::vector<TextArgument> values(arguments.begin(), arguments.end());
    return TextFormatter::format(format, values);
}

// The launch steps that other packages provide, as far as they exist.
p1AppDelegate::Hooks launchHooks()
{
    p1AppDelegate::Hooks hooks;
    hooks.setUseSystemFontInterpolation = [] { MarkupBridge::setUseSystemFontInterpolation(true); };
    hooks.setMovableByWindowBackground
        = [](QWidget* window) { WindowBackgroundMover::setMovableByWindowBackground(window, true); };
    hooks.preparePromotion = [] { PromotionCover::shared(); };
    hooks.onGoodMomentToAutoShowNews = [] { PromotionCover::shared().onGoodMomentToAutoShowNews(); };
    hooks.applyStylesToAlerts = [] { AlertsStylesApplyer().applyStylesToAlers(); };
    // The older rating dialog's controller; its window is made only when asked for.
    hooks.createRateWindowController = [] {
        RateDialogView::Environment environment = StarRateWindowController::standardEnvironment();
        environment.storeRatingPage = PromoSettings::getRateTheAppLink().value_or(QUrl());
        environment.appName = PromoManager::getAppName();
        StarRateWindowController::sharedInstance(std::move(environment));
    };
    hooks.showSupportDialog = [] { SupportDialogWindowPresenter::shared().showWindow(); };
    return hooks;
}

// What the news and the tools catalogue need of the main window and the settings; the feeds
// are read only when the build names a server for them.
void setUpNews(QWidget& window)
{
    PromoManager::NewsEnvironment news;
    news.isMainWindowVisible = [target = QPointer<QWidget>(&window)] {
        return target && target->isVisible() && !target->isMinimized();
    };
    news.isNeedShowNewsAutomatically
        = [] { return RateDialogDefaults::standard().isNeedShowNewsAutomatically(); };
    if (SPACE_ATLAS_PROMOTION_FEEDS) {
        news.downloader = std::make_shared<RatePageFetcher>(NewsFeed::maxBytes);
        news.toolsDownloader = std::make_shared<RatePageFetcher>(HTMLDownloader::maxDownloadBytes);
    }
    PromoManager::getInstance().setNewsEnvironment(std::move(news));
}

} // namespace

int main(int argc, char** argv)
{
    // Four walkers keep many folders open at once on a big disk.
    platform::raiseOpenFileLimit();
    // The application object comes first: it takes its own options out of the arguments,
    // and the session bus needs it.
    QApplication app(argc, argv);
    QApplication::setApplicationName(PromoManager::getAppName());
    QApplication::setDesktopFileName(QStringLiteral("space-atlas"));
    platform::Sound::setSink(std::make_shared<platform::SystemSoundSink>(QStringLiteral(":/sounds")));
    // Removals that need root's rights go to the root helper, behind one pkexec prompt.
    BashSudoLauncher::installOnSharedManager();
    TaskTexts::installLookup(&localizedTaskText);

    SharedServices::Factories services;
    services.makeAnalyticsService = &AnalyticsCenterService::make;
    services.makeRateService = &RateManagerService::make;
    SharedServices::installFactories(std::move(services));

    const LaunchArguments arguments = LaunchArguments::read(LaunchArguments::decode(argc, argv));
    arguments.apply(StartScanningInLaunchedAppManager::shared(), &SharedServices::shared);

    MainWindowAssembly mainWindow;
    mainWindow.awakeFromNib();
    AppMainWindow& window = *mainWindow.window();

    setUpNews(window);
    p1AppDelegate delegate(launchHooks(), StartScanningInLaunchedAppManager::shared(), Scheduler::mainQueue(),
        platform::UserDefaults::standard(), &SharedServices::shared);
    delegate.setWindow(&window);
    delegate.setRadialController(mainWindow.scanCommands());
    delegate.observeApplication(&app);
    window.show();
    delegate.launch(arguments.openedPaths);
    return app.exec();
}
