#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/Scheduler.h"
#include "Space_Atlas/app/SharedServices.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"
#include "Space_Atlas/app/p1AppDelegate.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/texts/AlertsStylesApplyer.h"
#include "Space_Atlas/texts/MarkupBridge.h"
#include "VLCocoaPackage/WindowBackgroundMover.h"
#include "platform/ProcessLimits.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QMainWindow>

namespace {

// Stands in for the diagram controller until the main window carries one: the requests
// reach the log, so that the start-up road can be followed from outside.
class LoggedScanCommands : public DiagramScanCommands {
public:
    void startScanHomeFolder() override { qInfo("Scan requested: home folder"); }
    void startScanRootVolume() override { qInfo("Scan requested: root volume"); }
    void startSoftScanHomeFolder(bool softRescan) override
    {
        qInfo("Scan requested: home folder%s", softRescan ? " (unless scanned)" : "");
    }
    void startScanFolder(const QString& path) override { qInfo("Scan requested: %s", qUtf8Printable(path)); }
    void addFoldersAndScanFirst(const QStringList& paths) override
    {
        qInfo("Scan requested: %s", qUtf8Printable(paths.join(QStringLiteral(", "))));
    }
    void switch2BiggestTable() override { qInfo("Biggest files requested"); }
    void copy() override { }
};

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

    const LaunchArguments arguments = LaunchArguments::read(LaunchArguments::decode(argc, argv));
    arguments.apply(StartScanningInLaunchedAppManager::shared(), &SharedServices::shared);

    QMainWindow window;
    window.setWindowTitle(PromoManager::getAppName());
    window.resize(1100, 700);

    p1AppDelegate delegate(launchHooks(), StartScanningInLaunchedAppManager::shared(), Scheduler::mainQueue(),
        platform::UserDefaults::standard(), &SharedServices::shared);
    const auto scanCommands = std::make_shared<LoggedScanCommands>();
    delegate.setWindow(&window);
    delegate.setRadialController(scanCommands);
    delegate.observeApplication(&app);
    window.show();
    delegate.launch(arguments.openedPaths);
    return app.exec();
}
