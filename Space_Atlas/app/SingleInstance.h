#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class DistributedNotificationCenter;
struct LaunchArguments;

// One running program per desktop session, as a user expects of a desktop program. The first
// start owns a name on the session bus; a later start finds it taken, hands its folder to the
// running program with the scan request the maker's programs use, and ends. The running
// program comes to the front for every scan request (and scans the folder it names). Without
// a session bus every start runs on its own.
class SingleInstance {
public:
    static inline const QString kBusName = QStringLiteral("com.velmora.SpaceAtlas");

    // Whether this start may run: the bus name was free (it is now this program's), or there is
    // no session bus to ask.
    static bool claim(QDBusConnection connection, const QString& busName = kBusName);

    // The folder a start names (the file system's bytes): the "pathToScan:" option, else the
    // first path opened on the program, made absolute against the working folder (the running
    // program has another).
    static std::optional<QByteArray> folderToHandOver(const LaunchArguments& arguments);
    // Sends the scan request (with the folder when there is one, as bytes, and as text too when
    // it is UTF-8) and waits until the bus has it, so the program may end at once. False
    // without a bus.
    static bool handOver(const std::optional<QByteArray>& folder, DistributedNotificationCenter& center,
        QDBusConnection connection);

    // Raises `window` whenever a scan request arrives; for the running program.
    SingleInstance(QWidget* window, DistributedNotificationCenter& center);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    QPointer<QWidget> m_window;
    DistributedNotificationCenter& m_center;
    quint64 m_token = 0;
};
