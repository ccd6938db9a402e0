#include "Space_Atlas/app/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include <sys/stat.h>

namespace {

// The program itself, started as a user starts it, in a home of its own on the offscreen
// screen and the test's session bus.
class ProgramProcessTest : public ::testing::Test {
protected:
    QTemporaryDir home;

    QString settingsFolder() const { return home.path() + "/.config/SpaceAtlas"; }

    void start(QProcess& program, const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        environment.insert("XDG_DATA_HOME", home.path() + "/.local/share");
        environment.insert("XDG_CACHE_HOME", home.path() + "/.cache");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QDir().mkpath(home.path() + "/.local/share");
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(SPACE_ATLAS_PROGRAM, arguments);
        ASSERT_TRUE(program.waitForStarted(10'000));
    }

    // Whether the running program has taken its name on the session bus within `seconds`.
    static bool waitForTheBusName(QProcess& program, int seconds)
    {
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline && program.state() == QProcess::Running) {
            if (bus && bus->isServiceRegistered(SingleInstance::kBusName))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    // Sends `signal` once the program is up, and answers whether it ended as its Quit ends it.
    void expectSignalQuits(QProcess& program, int signal)
    {
        ASSERT_TRUE(waitForTheBusName(program, 60)) << "the program never came up";
        // The window and the event loop come a moment after the name.
        QThread::msleep(500);
        ::kill(pid_t(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(30'000)) << "the program did not end on signal " << signal;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "killed by signal " << signal;
        EXPECT_EQ(program.exitCode(), 0);
    }
};

// SIGTERM (a logout, `kill`), SIGINT (Ctrl+C) and SIGHUP end the program as Quit does: a normal
// exit with status 0 after the settings are written, not death by the signal.
TEST_F(ProgramProcessTest, TerminationSignalsQuitAsQuitDoes)
{
    for (const int signal : { SIGTERM, SIGINT, SIGHUP }) {
        QProcess program;
        start(program);
        expectSignalQuits(program, signal);
        const QString settings = settingsFolder() + "/defaults.json";
        EXPECT_TRUE(QFileInfo(settings).isFile()) << signal;
    }
}

// A named pipe where the settings file belongs would hold the program in open() forever, before
// its window; every later start would hand over to it. The program starts, keeps the pipe
// aside, and writes its settings anew.
TEST_F(ProgramProcessTest, ANamedPipeForTheSettingsFileNeitherBlocksTheStartNorIsLost)
{
    ASSERT_TRUE(QDir().mkpath(settingsFolder()));
    const QString settings = settingsFolder() + "/defaults.json";
    ASSERT_EQ(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
    QProcess program;
    start(program);
    expectSignalQuits(program, SIGTERM);
    EXPECT_TRUE(QFileInfo(settings).isFile());
    const QStringList aside
        = QDir(settingsFolder()).entryList({ "defaults.json.damaged*" }, QDir::AllEntries | QDir::System);
    ASSERT_EQ(aside.size(), 1);
    struct stat info { };
    ASSERT_EQ(::lstat(QFile::encodeName(settingsFolder() + "/" + aside[0]).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

} // namespace
