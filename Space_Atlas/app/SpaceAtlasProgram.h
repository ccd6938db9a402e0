#pragma once

#include "Space_Atlas/app/BlockedWindowInput.h"
#include "Space_Atlas/scanning/ScanEnvironment.h"

#include <QDBusConnection>

#include <memory>
#include <optional>

class AppMainWindow;
class DistributedNotificationCenter;
class MainWindowAssembly;
class QApplication;
class StartScanningInLaunchedAppManager;
struct LaunchArguments;
namespace platform {
class SoundSink;
class UserDefaults;
} // namespace platform

// The program from its start to its quit, in one place: the process settings, one program per
// desktop session, the shared services, the main window's assembly and the application
// delegate's launch. main() runs it; the no-network test and the main window's tests start it
// the same way, so that a service added here runs under them too.
class SpaceAtlasProgram {
public:
    // What a test gives in place of the desktop's; each left empty is the program's own.
    struct Desktop {
        // The main window's services: its clock (the application delegate's too), settings,
        // mount table and folder chooser.
        ScanEnvironment window;
        // The defaults of the window and of the application delegate.
        platform::UserDefaults* defaults = nullptr;
        std::shared_ptr<platform::SoundSink> sounds;
        // The session bus that holds one program per session, the notifications of the
        // programs in the session and the scan requests they send.
        std::optional<QDBusConnection> bus;
        DistributedNotificationCenter* center = nullptr;
        StartScanningInLaunchedAppManager* scanRequests = nullptr;
        // The window system's numbers the close guard reads its events by.
        std::optional<BlockedWindowInput::X11Codes> x11Codes;
    };

    struct Options {
        // The build's switch for the news, tools and rate feeds.
        bool readFeeds = false;
    };

    // The whole run: the application object, the start, its event loop and the quit. Answers
    // the exit status.
    static int run(int argc, char** argv, Options options);

    explicit SpaceAtlasProgram(Options options);
    SpaceAtlasProgram(Options options, Desktop desktop);
    ~SpaceAtlasProgram();
    SpaceAtlasProgram(const SpaceAtlasProgram&) = delete;
    SpaceAtlasProgram& operator=(const SpaceAtlasProgram&) = delete;

    // Everything from the services to the shown window and the launch, once the application
    // object exists. False when the session's running program took the arguments: this start
    // then ends.
    bool start(QApplication& application, const LaunchArguments& arguments);
    // The main window's assembly and window, once started.
    MainWindowAssembly& mainWindow();
    AppMainWindow& window();
    // After the event loop: a run stopped at quit ends the item it is on, out of sight.
    void quit();
    // The process is told to end (SIGINT, SIGTERM, SIGHUP): the event loop ends as Quit ends
    // it, without asking; a running removal, move or copy stops after the item it is on.
    void terminate();

private:
    struct Started;

    Options m_options;
    Desktop m_desktop;
    std::unique_ptr<Started> m_started;
};
