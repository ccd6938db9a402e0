#include "Space_Atlas/app/AnalyticsCenterService.h"
#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/MainMenuCollectionTargets.h"
#include "Space_Atlas/app/MainMenuController.h"
#include "Space_Atlas/app/MainWindowAssembly.h"
#include "Space_Atlas/app/MainWindowFavorites.h"
#include "Space_Atlas/app/MainWindowItemCommands.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/app/PreferencesWC.h"
#include "Space_Atlas/app/RateManagerService.h"
#include "Space_Atlas/app/RatePageFetcher.h"
#include "Space_Atlas/app/SharedServices.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"
#include "Space_Atlas/app/p1AppDelegate.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/promotion/AboutWindowPresenter.h"
#include "Space_Atlas/promotion/GearloftDialogWC.h"
#include "Space_Atlas/promotion/HTMLDownloader.h"
#include "Space_Atlas/promotion/NewsFeed.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/promotion/PromoSettings.h"
#include "Space_Atlas/promotion/PromotionCover.h"
#include "Space_Atlas/promotion/SupportDialogWindowPresenter.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "Space_Atlas/tasks/BashSudoLauncher.h"
#include "Space_Atlas/textkit/MarkupBridge.h"
#include "Space_Atlas/texts/AlertsStylesApplyer.h"
#include "VLCocoaPackage/WindowBackgroundMover.h"
#include "VelmoraRate/StarRateWindowController.h"
#include "foundation/Scheduler.h"
#include "platform/ProcessLimits.h"
#include "platform/Sound.h"
#include "platform/UserDefaults.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>

namespace {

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

// What the main menu's own commands reach in the main window.
MainMenuController::Targets mainMenuTargets(MainWindowAssembly& mainWindow)
{
    MainMenuController::Targets targets;
    VolumesTableController* volumes = mainWindow.volumesController();
    targets.scan = [volumes] { volumes->startAction(); };
    targets.scanCustomFolder = [volumes] { volumes->onChooseFolderPressed(); };
    targets.showPreferences = [] { PreferencesWC::showPreferences(); };
    targets.isPreferencesVisible = [] { return PreferencesWC::isVisible(); };
    targets.quit = [] { QCoreApplication::quit(); };
    QPointer<SegmentController> segments = mainWindow.overview()->segmentView();
    targets.selectedSegment = [segments] { return segments ? segments->selectedSegment() : -1; };
    targets.selectSegment = [segments](int segment) {
        if (segments)
            segments->setSelectedSegment(segment);
    };
    targets.openHelp = [] { PromoManager::openHelpURL(); };
    targets.showAbout = [] { AboutWindowPresenter::shared().showWindow(); };
    targets.openNews = [window = QPointer<QWidget>(mainWindow.window())] {
        // The news come up over the main window.
        if (window && !window->isActiveWindow()) {
            window->raise();
            window->activateWindow();
        }
        PromotionCover::shared().showNewsWindow();
    };
    targets.showOptimizationTools = [] { GearloftDialogWC::sharedController().pleaseShowWindow(); };
    targets.isNeedShowNewsAutomatically
        = [] { return RateDialogDefaults::standard().isNeedShowNewsAutomatically(); };
    targets.setIsNeedShowNewsAutomatically
        = [](bool show) { RateDialogDefaults::standard().setIsNeedShowNewsAutomatically(show); };
    MainMenuCollectionTargets::addTo(targets, mainWindow.collection());
    return targets;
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

    SharedServices::Factories services;
    services.makeAnalyticsService = &AnalyticsCenterService::make;
    services.makeRateService = &RateManagerService::make;
    SharedServices::installFactories(std::move(services));

    const LaunchArguments arguments = LaunchArguments::read(LaunchArguments::decode(argc, argv));
    arguments.apply(StartScanningInLaunchedAppManager::shared(), &SharedServices::shared);

    CSTreeController::Environment environment;
    environment.showGrantFullDiskAccess = [] { PreferencesWC::showPreferencesFullDiskAccess(); };
    environment.showSupportDialog = [] { SupportDialogWindowPresenter::shared().showWindow(); };
    MainWindowAssembly mainWindow(environment);
    mainWindow.awakeFromNib();
    AppMainWindow& window = *mainWindow.window();

    // The diagram's item commands on the desktop, and its context menu's cleaner.
    const std::shared_ptr<RadialController>& diagram = mainWindow.radialController();
    const auto itemCommands = std::make_shared<MainWindowItemCommands>(diagram);
    diagram->setItemCommands(itemCommands);
    diagram->setPurgeableSpaceCleaner(mainWindow.purgeableSpaceCleaner());
    const auto favorites = std::make_shared<MainWindowFavorites>(mainWindow.treeController());
    diagram->setFavorites(favorites);

    // Every finished remove, move or copy goes to the rate manager, which may offer its pages
    // over the window; the result sheet reports a run it showed once more, over its own window.
    OperationsManager::Services operations;
    operations.completionReport = [target = QPointer<QWidget>(&window)](bool success, bool containsRegularFiles) {
        if (target)
            SharedServices::shared().rate().onRemoveCompleted(success, false, containsRegularFiles, target, true);
    };
    operations.sheetReport = [](bool success, QWidget* sheetWindow) {
        SharedServices::shared().rate().onRemoveCompleted(success, false, true, sheetWindow, true);
    };
    mainWindow.collection()->setOperationsServices(std::move(operations));

    MainMenuController mainMenu(diagram, mainMenuTargets(mainWindow));
    VolumesTableController* volumes = mainWindow.volumesController();
    MainMenuDelegate volumesDelegate;
    volumesDelegate.canPerformMainMenuAction = [volumes](MainMenuAction action, QAction* item) {
        return volumes->canPerformMainMenuAction(int(action), item);
    };
    volumesDelegate.performMainMenuAction
        = [volumes](MainMenuAction action) { volumes->performMainMenuAction(int(action)); };
    mainMenu.awakeFromNib(volumesDelegate);
    // The bar sits on the window's own background, beside its title-bar buttons.
    QMenuBar* menuBar = mainMenu.mainMenu();
    menuBar->setStyleSheet(QStringLiteral(
        "QMenuBar { background: transparent; color: palette(bright-text); padding: 16px 0px 0px 84px; }"
        "QMenuBar::item { background: transparent; padding: 4px 10px; }"
        "QMenuBar::item:selected { background: rgba(255, 255, 255, 40); }"));
    window.contentView()->layout()->setMenuBar(menuBar);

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
