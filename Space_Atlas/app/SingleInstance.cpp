#include "Space_Atlas/app/SingleInstance.h"

#include "Space_Atlas/app/DistributedNotificationCenter.h"
#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QFileInfo>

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

std::optional<QString> SingleInstance::folderToHandOver(const LaunchArguments& arguments)
{
    // The scan request between programs carries text, as the running program's scan path does.
    if (arguments.pathToScan)
        return QFile::decodeName(*arguments.pathToScan);
    if (arguments.openedPaths.isEmpty())
        return std::nullopt;
    return QFileInfo(QFile::decodeName(arguments.openedPaths.first())).absoluteFilePath();
}

bool SingleInstance::handOver(
    const std::optional<QString>& folder, DistributedNotificationCenter& center, QDBusConnection connection)
{
    QVariantMap request;
    if (folder)
        request.insert(StartScanningInLaunchedAppManager::kPathToScanKey, *folder);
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
