#pragma once

#include <memory>

class AppMainWindow;
class MainWindowAssembly;
class QApplication;
struct LaunchArguments;

// The program from its start to its quit, in one place: the process settings, one program per
// desktop session, the shared services, the main window's assembly and the application
// delegate's launch. main() runs it; the no-network test starts it the same way, so that a
// service added here runs under that test too.
class SpaceAtlasProgram {
public:
    struct Options {
        // The build's switch for the news, tools and rate feeds.
        bool readFeeds = false;
    };

    // The whole run: the application object, the start, its event loop and the quit. Answers
    // the exit status.
    static int run(int argc, char** argv, Options options);

    explicit SpaceAtlasProgram(Options options);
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
    std::unique_ptr<Started> m_started;
};
