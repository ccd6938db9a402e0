#include "Space_Atlas/app/SingleInstance.h"

#include "Space_Atlas/app/DistributedNotificationCenter.h"
#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"

#include "platform/LocalPath.h"

#include <QDBusConnectionInterface>

#include <unistd.h>

#include <cstdlib>

bool SingleInstance::claim(QDBusConnection connection, const QString& busName)
{
    QDBusConnectionInterface* bus = connection.isConnected() ? connection.interface() : nullptr;
    if (!bus)
        return true;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus->registerService(
        busName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    // A bus that cannot answer is no reason to refuse the start.
    if (!reply.isValid())
        return true;
    return reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

std::optional<QByteArray> SingleInstance::folderToHandOver(const LaunchArguments& arguments)
{
    if (arguments.pathToScan)
        return *arguments.pathToScan;
    if (arguments.openedPaths.isEmpty())
        return std::nullopt;
    const QByteArray& path = arguments.openedPaths.first();
    if (path.startsWith('/'))
        return LocalPath::cleaned(path);
    char* workingFolder = ::getcwd(nullptr, 0);
    if (!workingFolder)
        return std::nullopt;
    const QByteArray absolute = LocalPath::joined(QByteArray(workingFolder), path);
    std::free(workingFolder);
    return LocalPath::cleaned(absolute);
}

bool SingleInstance::handOver(
    const std::optional<QByteArray>& folder, DistributedNotificationCenter& center, QDBusConnection connection)
{
    QVariantMap request;
    if (folder) {
        request.insert(StartScanningInLaunchedAppManager::kPathToScanBytesKey, *folder);
        // The text form for a running program that reads only text; a name that is not UTF-8
        // has none, since its text would name another folder.
        if (LocalPath::isText(*folder))
            request.insert(StartScanningInLaunchedAppManager::kPathToScanKey, QString::fromUtf8(*folder));
    }
    if (!center.post(StartScanningInLaunchedAppManager::kScanPathCommand, QString(), request))
        return false;
    // A call answered by the bus comes back after the signal sent before it has gone out.
    if (QDBusConnectionInterface* bus = connection.interface())
        bus->isServiceRegistered(kBusName);
    return true;
}

SingleInstance::SingleInstance(QWidget* window, DistributedNotificationCenter& center)
    : m_window(window)
    , m_center(center)
{
    m_token = m_center.addObserver(StartScanningInLaunchedAppManager::kScanPathCommand, std::nullopt,
        [this](const DistributedNotification&) {
            QWidget* shown = m_window;
            if (!shown)
                return;
            if (shown->isMinimized())
                shown->showNormal();
            shown->raise();
            shown->activateWindow();
        });
}

SingleInstance::~SingleInstance()
{
    m_center.removeObserver(m_token);
}
