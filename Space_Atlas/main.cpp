#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/MainWindowAssembly.h"
#include "Space_Atlas/app/PreferencesWC.h"
#include "Space_Atlas/app/SharedServices.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"
#include "Space_Atlas/app/p1AppDelegate.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/textkit/MarkupBridge.h"
#include "Space_Atlas/texts/AlertsStylesApplyer.h"
#include "VLCocoaPackage/WindowBackgroundMover.h"
#include "foundation/Scheduler.h"
#include "platform/ProcessLimits.h"
#include "platform/Sound.h"
#include "platform/UserDefaults.h"

#include <QAction>
#include <QApplication>

namespace {

// The launch steps that other packages provide, as far as they exist.
p1AppDelegate::Hooks launchHooks()
{
    p1AppDelegate::Hooks hooks;
    hooks.setUseSystemFontInterpolation = [] { MarkupBridge::setUseSystemFontInterpolation(true); };
    hooks.setMovableByWindowBackground
        = [](QWidget* window) { WindowBackgroundMover::setMovableByWindowBackground(window, true); };
    hooks.preparePromotion = [] { PromoManager::getInstance(); };
    hooks.applyStylesToAlerts = [] { AlertsStylesApplyer().applyStylesToAlers(); };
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
    platform::Sound::setSink(std::make_shared<platform::SystemSoundSink>(QStringLiteral(":/sounds")));

    const LaunchArguments arguments = LaunchArguments::read(LaunchArguments::decode(argc, argv));
    arguments.apply(StartScanningInLaunchedAppManager::shared(), &SharedServices::shared);

    CSTreeController::Environment environment;
    environment.showGrantFullDiskAccess = [] { PreferencesWC::showPreferencesFullDiskAccess(); };
    MainWindowAssembly mainWindow(environment);
    mainWindow.awakeFromNib();
    AppMainWindow& window = *mainWindow.window();

    // Until the main menu exists, the Preferences command is its usual key alone.
    QAction preferences;
    preferences.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    preferences.setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(&preferences, &QAction::triggered, [] { PreferencesWC::showPreferences(); });
    window.addAction(&preferences);

    p1AppDelegate delegate(launchHooks(), StartScanningInLaunchedAppManager::shared(), Scheduler::mainQueue(),
        platform::UserDefaults::standard(), &SharedServices::shared);
    delegate.setWindow(&window);
    delegate.setRadialController(mainWindow.scanCommands());
    delegate.observeApplication(&app);
    window.show();
    delegate.launch(arguments.openedPaths);
    return app.exec();
}
