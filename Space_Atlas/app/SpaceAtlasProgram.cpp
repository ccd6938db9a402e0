#include "Space_Atlas/app/SpaceAtlasProgram.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/DistributedNotificationCenter.h"
#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/MainWindowAssembly.h"
#include "Space_Atlas/app/MainMenuOverSheet.h"
#include "Space_Atlas/app/MainWindowCloseGuard.h"
#include "Space_Atlas/app/ProgramServices.h"
#include "Space_Atlas/app/SettingsSaveFailureAlert.h"
#include "Space_Atlas/app/SharedServices.h"
#include "Space_Atlas/app/SingleInstance.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"
#include "Space_Atlas/app/p1AppDelegate.h"
#include "Space_Atlas/browser/ItemInformationWindow.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/DoCollectionController.h"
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
#include "foundation/Scheduler.h"
#include "foundation/gui/FinderReveal.h"
#include "platform/LocalPath.h"
#include "platform/ProcessLimits.h"
#include "platform/Sound.h"
#include "platform/TerminationSignals.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QPointer>

#include <optional>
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

// What a start made, destroyed in the reverse order.
struct SpaceAtlasProgram::Started {
    Started(std::shared_ptr<SettingsSaveFailureAlert> alert, const Desktop& desktop)
        : settingsSaveFailure(std::move(alert))
        , mainWindow(desktop.window, desktop.defaults)
    {
    }

    std::shared_ptr<SettingsSaveFailureAlert> settingsSaveFailure;
    MainWindowAssembly mainWindow;
    std::optional<SingleInstance> singleInstance;
    std::optional<p1AppDelegate> delegate;
};

int SpaceAtlasProgram::run(int argc, char** argv, Options options)
{
    // Four walkers keep many folders open at once on a big disk.
    platform::raiseOpenFileLimit();
    // The application object comes first: it takes its own options out of the arguments,
    // and the session bus needs it.
    QApplication application(argc, argv);
    const LaunchArguments arguments = LaunchArguments::read(LaunchArguments::arguments(argc, argv));
    SpaceAtlasProgram program(options);
    // Ctrl+C, `kill` and the end of the desktop session quit as Quit does. Taken before
    // anything else, so that a signal during the start waits for the event loop.
    const platform::TerminationSignals terminationSignals([&program](int) { program.terminate(); });
    if (!program.start(application, arguments))
        return 0;
    const int status = application.exec();
    program.quit();
    return status;
}

SpaceAtlasProgram::SpaceAtlasProgram(Options options)
    : SpaceAtlasProgram(options, Desktop())
{
}

SpaceAtlasProgram::SpaceAtlasProgram(Options options, Desktop desktop)
    : m_options(options)
    , m_desktop(std::move(desktop))
{
}

SpaceAtlasProgram::~SpaceAtlasProgram() = default;

bool SpaceAtlasProgram::start(QApplication& application, const LaunchArguments& arguments)
{
    const Desktop& desktop = m_desktop;
    const QDBusConnection bus = desktop.bus.value_or(QDBusConnection::sessionBus());
    DistributedNotificationCenter& center
        = desktop.center ? *desktop.center : DistributedNotificationCenter::defaultCenter();
    StartScanningInLaunchedAppManager& scanRequests
        = desktop.scanRequests ? *desktop.scanRequests : StartScanningInLaunchedAppManager::shared();
    Scheduler& scheduler = desktop.window.scheduler ? *desktop.window.scheduler : Scheduler::mainQueue();
    platform::UserDefaults& defaults
        = desktop.defaults ? *desktop.defaults : platform::UserDefaults::standard();

    QApplication::setApplicationName(PromoManager::getAppName());
    QApplication::setDesktopFileName(QStringLiteral("space-atlas"));
    // One program per session: a second start hands its folder to the running one and ends.
    if (!SingleInstance::claim(bus)) {
        SingleInstance::handOver(SingleInstance::folderToHandOver(arguments), center, bus);
        return false;
    }
    // Copies that a run which died left under their temporary names go, out of the window's way
    // and before any new copy starts on that queue.
    PerformerQueues::copyQueue().async([] { PartialCopyJournal::removeLeftovers(); });
    platform::Sound::setSink(desktop.sounds
            ? desktop.sounds
            : std::make_shared<platform::SystemSoundSink>(QStringLiteral(":/sounds")));
    // Removals that need root's rights go to the root helper, behind one pkexec prompt.
    BashSudoLauncher::installOnSharedManager();
    TaskTexts::installLookup(&localizedTaskText);
    // Settings that cannot be written stay in memory; the user hears of it once.
    auto settingsSaveFailure = std::make_shared<SettingsSaveFailureAlert>();
    defaults.setSaveListener(settingsSaveFailure);

    ProgramServices::install(m_options.readFeeds);

    arguments.apply(scanRequests, &SharedServices::shared);

    m_started = std::make_unique<Started>(std::move(settingsSaveFailure), desktop);
    MainWindowAssembly& mainWindow = m_started->mainWindow;
    mainWindow.awakeFromNib();
    AppMainWindow& window = *mainWindow.window();

    ProgramServices::setUpNews(window, m_options.readFeeds);
    m_started->singleInstance.emplace(&window, center);
    // Get Info without a file manager on the bus shows the program's own information window.
    FinderReveal::setItemPropertiesFallback([target = QPointer<QWidget>(&window)](const QUrl& item) {
        ItemInformationWindow::shared().showItem(LocalPath::fromUrl(item), target);
    });
    // Closing the window quits: it asks as Quit does.
    const std::optional<BlockedWindowInput::X11Codes> x11Codes
        = desktop.x11Codes ? desktop.x11Codes : BlockedWindowInput::connectionCodes();
    MainWindowCloseGuard::install(mainWindow, x11Codes);
    // The menu bar opens while a sheet hangs on the window.
    MainMenuOverSheet::install(mainWindow, x11Codes);
    p1AppDelegate& delegate = m_started->delegate.emplace(
        launchHooks(), scanRequests, scheduler, defaults, &SharedServices::shared);
    delegate.setWindow(&window);
    delegate.setScanCommands(mainWindow.scanCommands());
    delegate.observeApplication(&application);
    window.show();
    delegate.launch(arguments.openedPaths);
    return true;
}

MainWindowAssembly& SpaceAtlasProgram::mainWindow()
{
    return m_started->mainWindow;
}

AppMainWindow& SpaceAtlasProgram::window()
{
    return *m_started->mainWindow.window();
}

void SpaceAtlasProgram::quit()
{
    // A run stopped at quit ends the item it is on, out of sight; the rest stay where they are.
    if (m_started && !PerformerQueues::startsItems()) {
        window().hide();
        PerformerQueues::waitUntilIdle();
    }
}

void SpaceAtlasProgram::terminate()
{
    if (m_started) {
        if (const std::shared_ptr<DoCollectionController>& collection = mainWindow().collection())
            collection->commands().applicationMustTerminate();
    }
    QCoreApplication::exit(0);
}
