#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/DistributedNotificationCenter.h"
#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/MainWindowAssembly.h"
#include "Space_Atlas/app/MainWindowCloseGuard.h"
#include "Space_Atlas/app/ProgramServices.h"
#include "Space_Atlas/app/SettingsSaveFailureAlert.h"
#include "Space_Atlas/app/SharedServices.h"
#include "Space_Atlas/app/SingleInstance.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"
#include "Space_Atlas/app/p1AppDelegate.h"
#include "Space_Atlas/browser/ItemInformationWindow.h"
#include "Space_Atlas/operations/PartialCopyJournal.h"
#include "Space_Atlas/operations/PerformerQueues.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/promotion/PromoSettings.h"
#include "Space_Atlas/promotion/PromotionCover.h"
#include "Space_Atlas/promotion/SupportDialogWindowPresenter.h"
#include "Space_Atlas/tasks/BashSudoLauncher.h"
#include "Space_Atlas/tasks/TaskTexts.h"
#include "Space_Atlas/textkit/MarkupBridge.h"
#include "Space_Atlas/textkit/TextBundle.h"
#include "Space_Atlas/textkit/TextFormatter.h"
#include "Space_Atlas/texts/AlertsStylesApplier.h"
#include "VLCocoaPackage/WindowBackgroundMover.h"
#include "VelmoraRate/StarRateWindowController.h"
#include "foundation/FinderReveal.h"
#include "foundation/Scheduler.h"
#include "platform/LocalPath.h"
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
    hooks.applyStylesToAlerts = [] { AlertsStylesApplier().applyStylesToAlerts(); };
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
    const LaunchArguments arguments = LaunchArguments::read(LaunchArguments::arguments(argc, argv));
    // One program per session: a second start hands its folder to the running one and ends.
    if (!SingleInstance::claim(QDBusConnection::sessionBus())) {
        SingleInstance::handOver(SingleInstance::folderToHandOver(arguments),
            DistributedNotificationCenter::defaultCenter(), QDBusConnection::sessionBus());
        return 0;
    }
    // Copies that a run which died left under their temporary names go, out of the window's way
    // and before any new copy starts on that queue.
    PerformerQueues::copyQueue().async([] { PartialCopyJournal::removeLeftovers(); });
    platform::Sound::setSink(std::make_shared<platform::SystemSoundSink>(QStringLiteral(":/sounds")));
    // Removals that need root's rights go to the root helper, behind one pkexec prompt.
    BashSudoLauncher::installOnSharedManager();
    TaskTexts::installLookup(&localizedTaskText);
    // Settings that cannot be written stay in memory; the user hears of it once.
    const auto settingsSaveFailure = std::make_shared<SettingsSaveFailureAlert>();
    platform::UserDefaults::standard().setSaveListener(settingsSaveFailure);

    ProgramServices::install(SPACE_ATLAS_PROMOTION_FEEDS);

    arguments.apply(StartScanningInLaunchedAppManager::shared(), &SharedServices::shared);

    MainWindowAssembly mainWindow;
    mainWindow.awakeFromNib();
    AppMainWindow& window = *mainWindow.window();

    ProgramServices::setUpNews(window, SPACE_ATLAS_PROMOTION_FEEDS);
    const SingleInstance singleInstance(&window, DistributedNotificationCenter::defaultCenter());
    // Get Info without a file manager on the bus shows the program's own information window.
    FinderReveal::setItemPropertiesFallback([target = QPointer<QWidget>(&window)](const QUrl& item) {
        ItemInformationWindow::shared().showItem(LocalPath::fromUrl(item), target);
    });
    // Closing the window quits: it asks as Quit does.
    MainWindowCloseGuard::install(mainWindow);
    p1AppDelegate delegate(launchHooks(), StartScanningInLaunchedAppManager::shared(), Scheduler::mainQueue(),
        platform::UserDefaults::standard(), &SharedServices::shared);
    delegate.setWindow(&window);
    delegate.setRadialController(mainWindow.scanCommands());
    delegate.observeApplication(&app);
    window.show();
    delegate.launch(arguments.openedPaths);
    const int status = app.exec();
    // A run stopped at quit ends the item it is on, out of sight; the rest stay where they are.
    if (!PerformerQueues::startsItems()) {
        window.hide();
        PerformerQueues::waitUntilIdle();
    }
    return status;
}
