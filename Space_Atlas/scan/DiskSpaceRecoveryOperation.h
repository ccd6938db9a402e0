#pragma once

#include "Space_Atlas/scan/PurgeableSpaceGetOperation.h"

#include <QString>
#include <QUrl>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class DiskSpaceRecoveryOperationListener;
class DiskSpaceRecoveryService;
class PurgeableSpaceAlerts;
class Scheduler;

namespace platform {
class SerialQueue;
}

// Frees the purgeable space of one volume in place, for one command: asks the user (unless
// the question is turned off), asks the recovery service for the free space plus the
// purgeable amount, then reads the purgeable estimate every 10 s until it has dropped below
// the amount at the start, hands the new estimate to the listener and, once the listener
// has shown it, tells the user how much was freed.
class DiskSpaceRecoveryOperation : public std::enable_shared_from_this<DiskSpaceRecoveryOperation> {
    struct Private { };

public:
    static constexpr int pollingIntervalMilliseconds = 10'000;

    // Bytes the user can still write on the volume at `path`; none when it cannot be read,
    // a negative count when the volume does not say.
    using AvailableCapacity = std::function<std::optional<std::int64_t>(const QString& path)>;

    struct Environment {
        std::shared_ptr<DiskSpaceRecoveryService> service; // required
        PurgeableSpaceEstimate estimate; // the system's when empty
        AvailableCapacity availableCapacity; // the file system's when empty
        Scheduler* scheduler = nullptr; // measures the polling delays; the main queue when null
    };

    static std::shared_ptr<DiskSpaceRecoveryOperation> create(QString volumePath,
        std::uint64_t initialPurgeableSpace, std::shared_ptr<PurgeableSpaceAlerts> alerts,
        Environment environment);
    DiskSpaceRecoveryOperation(Private, QString volumePath, std::uint64_t initialPurgeableSpace,
        std::shared_ptr<PurgeableSpaceAlerts> alerts, Environment environment);
    ~DiskSpaceRecoveryOperation();
    DiskSpaceRecoveryOperation(const DiskSpaceRecoveryOperation&) = delete;
    DiskSpaceRecoveryOperation& operator=(const DiskSpaceRecoveryOperation&) = delete;

    // The free space of the volume at `path` as the file system reports it.
    static std::optional<std::int64_t> fileSystemAvailableCapacity(const QString& path);

    const QString& volumePath() const { return m_volumePath; }
    std::uint64_t initialPurgeableSpace() const { return m_initialPurgeableSpace; }

    // Stores the listener and asks the user; returns at once. Main thread.
    void startWithListener(std::weak_ptr<DiskSpaceRecoveryOperationListener> listener);
    // From the start of the recovery to its end. Any thread.
    bool isProcessing() const { return m_isProcessing.load(std::memory_order_acquire); }
    // Reads the capacity and calls the service. Main thread, after the confirmation.
    void startRecovery();
    // One polling step. On the operation's queue.
    void didFinishDiskSpaceRecovery();

private:
    void recoveryCompleted(const std::optional<QString>& error);
    void pollLater();
    void finishOnMain();

    QString m_volumePath;
    QUrl m_volumeUrl;
    std::uint64_t m_initialPurgeableSpace;
    std::shared_ptr<PurgeableSpaceAlerts> m_alerts;
    std::weak_ptr<DiskSpaceRecoveryOperationListener> m_listener;
    std::atomic<bool> m_isProcessing { false };
    Environment m_environment;
    std::unique_ptr<platform::SerialQueue> m_queue;
};
