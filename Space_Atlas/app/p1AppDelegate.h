#pragma once

#include "Space_Atlas/app/DiagramScanCommands.h"
#include "Space_Atlas/app/ScanOptions.h"

#include <QObject>
#include <QPointer>
#include <QByteArrayList>
#include <QWidget>

#include <functional>
#include <memory>

class QGuiApplication;
class Scheduler;
class SharedServices;
class StartScanningInLaunchedAppManager;
namespace platform {
class UserDefaults;
}

// The application delegate: prepares the window and the shared services while the
// application finishes launching, wires the scan requests of other programs and of the
// launch arguments to the diagram controller, opens folders handed to the application,
// and turns activation, deactivation and termination into local notifications.
// Main thread only.
class p1AppDelegate : public QObject {
public:
    static inline const QString kApplicationIsDeactivating = QStringLiteral("applicationIsDeactivating");
    static inline const QString kApplicationActivated = QStringLiteral("applicationActivated");
    static inline const QString kApplicationWillTerminate = QStringLiteral("applicationWillTerminate");
    static inline const QString kFullScreenMenuItemEverywhereKey
        = QStringLiteral("NSFullScreenMenuItemEverywhere");
    static constexpr int kNewsDelayMilliseconds = 8000;
    static constexpr int kOpenFilesDelayMilliseconds = 300;

    // Launch steps provided by other packages (styles, alerts, promotion, rating, support);
    // a hook that is not set is skipped.
    struct Hooks {
        std::function<void()> setUseSystemFontInterpolation;
        std::function<void(QWidget* window)> setMovableByWindowBackground;
        // Creates the news cover (and so the promotion manager).
        std::function<void()> preparePromotion;
        // Shows the news when fresh ones exist.
        std::function<void()> onGoodMomentToAutoShowNews;
        std::function<void()> applyStylesToAlerts;
        std::function<void()> showSupportDialog;
        std::function<void()> createRateWindowController;
    };

    p1AppDelegate(Hooks hooks, StartScanningInLaunchedAppManager& scanRequests, Scheduler& scheduler,
        platform::UserDefaults& defaults, std::function<SharedServices&()> services,
        QObject* parent = nullptr);

    // The main window, and the scan commands the delegate's requests go to.
    void setWindow(QWidget* window) { m_window = window; }
    QWidget* window() const { return m_window; }
    void setScanCommands(std::weak_ptr<DiagramScanCommands> commands)
    {
        m_scanCommands = std::move(commands);
    }

    // The whole launch in order: set-up, will finish, the paths opened with the launch,
    // did finish. The main window is expected to be shown already.
    void launch(const QByteArrayList& openedPaths);
    // Follows the application's activation, hiding and quitting from now on.
    void observeApplication(QGuiApplication* application);

    void awakeFromNib();
    void applicationWillFinishLaunching();
    void applicationDidFinishLaunching();
    void tellOtherApplicationsThatAppStarted();

    // A file or folder opened on the application: an existing folder is scanned at once,
    // anything else ignored. Always answers yes.
    // Paths are the file system's bytes.
    bool applicationOpenFile(const QByteArray& path);
    // Several: after a short delay, the existing folders among them, in their order.
    void applicationOpenFiles(const QByteArrayList& paths);
    bool applicationShouldTerminateAfterLastWindowClosed() const { return true; }
    void applicationWillResignActive();
    void applicationWillHide();
    void applicationDidBecomeActive();
    void applicationWillTerminate();
    void copy();

    // The rules behind the two blocks given to the scan-request manager.
    void applyScanOptions(const ScanOptions& options);
    void applySegmentCommand(const QString& command);

private:
    std::shared_ptr<DiagramScanCommands> scanCommands() const { return m_scanCommands.lock(); }
    void bringWindowToFront();

    Hooks m_hooks;
    StartScanningInLaunchedAppManager& m_scanRequests;
    Scheduler& m_scheduler;
    platform::UserDefaults& m_defaults;
    std::function<SharedServices&()> m_services;
    QPointer<QWidget> m_window;
    std::weak_ptr<DiagramScanCommands> m_scanCommands;
    bool m_terminating = false;
    bool m_wasActive = false;
};
