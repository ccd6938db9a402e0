/*
 * Runs one recovery as a chain of asynchronous steps that hop between the main thread and a
 * private serial queue. The confirmation leads to the service request, its completion to polling,
 * and the first lower estimate to the listener, whose callback ends the run. Until polling begins
 * the steps hold the operation weakly, so its owner must keep it; the polling steps then hold it
 * themselves. References held on the queue are passed to the main thread to be dropped there.
 */
#include "Space_Atlas/scan/DiskSpaceRecoveryOperation.h"

#include "Space_Atlas/scan/DiskSpaceRecoveryOperationListener.h"
#include "Space_Atlas/scan/DiskSpaceRecoveryService.h"
#include "Space_Atlas/scan/PurgeableSpaceAlerts.h"
#include "Space_Atlas/scan/Utilmod.h"
#include "foundation/Scheduler.h"
#include "platform/MainQueue.h"
#include "platform/SerialQueue.h"

#include <QStorageInfo>

#include <algorithm>
#include <limits>

namespace {

// What work on the operation's queue holds is let go on the main thread: the last owner of
// the operation (or of its owner) must never be the queue's own thread, which the
// operation's destructor joins.
template <typename T> void releaseOnMain(std::shared_ptr<T> object)
{
    if (object)
        platform::MainQueue::async([object = std::move(object)] {});
}

} // namespace

std::shared_ptr<DiskSpaceRecoveryOperation> DiskSpaceRecoveryOperation::create(QString volumePath,
    std::uint64_t initialPurgeableSpace, std::shared_ptr<PurgeableSpaceAlerts> alerts,
    Environment environment)
{
    return std::make_shared<DiskSpaceRecoveryOperation>(
        Private {}, std::move(volumePath), initialPurgeableSpace, std::move(alerts), std::move(environment));
}

// The URL is built from the member, not from the parameter, which has been moved from by then;
// this relies on m_volumePath being declared before m_volumeUrl.
DiskSpaceRecoveryOperation::DiskSpaceRecoveryOperation(Private, QString volumePath,
    std::uint64_t initialPurgeableSpace, std::shared_ptr<PurgeableSpaceAlerts> alerts,
    Environment environment)
    : m_volumePath(std::move(volumePath))
    , m_volumeUrl(QUrl::fromLocalFile(m_volumePath))
    , m_initialPurgeableSpace(initialPurgeableSpace)
    , m_alerts(std::move(alerts))
    , m_environment(std::move(environment))
    , m_queue(std::make_unique<platform::SerialQueue>("com.velmora.PurgeableSpaceCleaner.Queue"))
{
    // Filling the gaps once lets the later steps call these three without testing them.
    if (!m_environment.estimate)
        m_environment.estimate = PurgeableSpaceGetOperation::systemEstimate();
    if (!m_environment.availableCapacity)
        m_environment.availableCapacity = fileSystemAvailableCapacity;
    if (!m_environment.scheduler)
        m_environment.scheduler = &Scheduler::mainQueue();
}

// Defined here, where SerialQueue is a complete type, as the unique_ptr needs. The queue is
// declared last and so destroyed first, while the members its work may use still exist.
DiskSpaceRecoveryOperation::~DiskSpaceRecoveryOperation() = default;

std::optional<std::int64_t> DiskSpaceRecoveryOperation::fileSystemAvailableCapacity(const QString& path)
{
    const QStorageInfo storage(path);
    // No value means the volume could not be read and stops the recovery; a negative count is
    // passed on, and the recovery goes ahead without it.
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    return storage.bytesAvailable();
}

void DiskSpaceRecoveryOperation::startWithListener(std::weak_ptr<DiskSpaceRecoveryOperationListener> listener)
{
    m_listener = std::move(listener);
    if (!m_alerts)
        return;
    // Held weakly, so a question left open does not keep the operation alive; an answer that comes
    // after its end does nothing.
    const std::weak_ptr<DiskSpaceRecoveryOperation> weakSelf = weak_from_this();
    m_alerts->showConfirmAlertIfNeed(m_volumePath, m_initialPurgeableSpace, [weakSelf](bool freeUp) {
        if (!freeUp)
            return;
        if (const std::shared_ptr<DiskSpaceRecoveryOperation> self = weakSelf.lock())
            self->startRecovery();
    });
}

void DiskSpaceRecoveryOperation::startRecovery()
{
    // Read before the state changes: when this fails the listener hears neither a start nor a
    // finish.
    const std::optional<std::int64_t> available = m_environment.availableCapacity(m_volumePath);
    if (!available) {
        if (m_alerts)
            m_alerts->showUndefinedVolumeFreeSize();
        return;
    }
    // The target is free space plus purgeable space: 50 GB available and 20 GB purgeable ask for
    // 70 GB. The sum stops at the largest value instead of wrapping to a tiny target, and a
    // negative capacity leaves the purgeable amount alone.
    std::uint64_t target = m_initialPurgeableSpace;
    if (*available >= 0)
        target = std::uint64_t(*available) > std::numeric_limits<std::uint64_t>::max() - target
            ? std::numeric_limits<std::uint64_t>::max()
            : target + std::uint64_t(*available);

    // Set before the listener is told, so isProcessing() already answers true inside
    // recoveryDidStart.
    m_isProcessing.store(true, std::memory_order_release);
    if (const std::shared_ptr<DiskSpaceRecoveryOperationListener> listener = m_listener.lock())
        listener->recoveryDidStart();
    if (!m_environment.service) {
        recoveryCompleted(std::nullopt);
        return;
    }
    const std::weak_ptr<DiskSpaceRecoveryOperation> weakSelf = weak_from_this();
    m_environment.service->startRecovery(
        m_volumeUrl, target, *m_queue, [weakSelf](std::optional<QString> error) {
            if (std::shared_ptr<DiskSpaceRecoveryOperation> self = weakSelf.lock()) {
                self->recoveryCompleted(error);
                // Dropping the locked reference here could make the queue's thread the last owner.
                releaseOnMain(std::move(self));
            }
        });
}

// No error means only that the service has finished its request; whether space was freed is found
// out by polling. An error ends the run without any polling.
void DiskSpaceRecoveryOperation::recoveryCompleted(const std::optional<QString>& error)
{
    if (!error) {
        pollLater();
        return;
    }
    // The description is copied because the error belongs to the caller and may be gone when the
    // main thread gets to it.
    platform::MainQueue::async([self = shared_from_this(), description = *error] {
        if (self->m_alerts)
            self->m_alerts->showRecoveryError(description);
        self->finishOnMain();
    });
}

void DiskSpaceRecoveryOperation::finishOnMain()
{
    // Cleared first, so a listener that asks isProcessing() in recoveryDidFinish gets false.
    m_isProcessing.store(false, std::memory_order_release);
    if (const std::shared_ptr<DiskSpaceRecoveryOperationListener> listener = m_listener.lock())
        listener->recoveryDidFinish();
}

// The delay is measured on the main thread; the step itself runs on the queue. The waiting
// step holds the operation, so the polling keeps it alive.
void DiskSpaceRecoveryOperation::pollLater()
{
    platform::MainQueue::async([self = shared_from_this()] {
        self->m_environment.scheduler->after(pollingIntervalMilliseconds, [self] {
            // The lambda is mutable so that its reference can be moved out; from a const capture
            // the move would be a copy, and the original would still be dropped on the queue.
            self->m_queue->async([self]() mutable {
                self->didFinishDiskSpaceRecovery();
                releaseOnMain(std::move(self));
            });
        });
    });
}

// Compares the estimate with the amount at the start, not with the last reading: from 10 GB, a
// reading of 12 GB gives -2 GB and polls again, one of 7 GB reports 3 GB freed. The number of
// polls has no limit.
void DiskSpaceRecoveryOperation::didFinishDiskSpaceRecovery()
{
    const std::uint64_t current = m_environment.estimate(m_volumeUrl);
    // Signed: an estimate that rose above the amount at the start means nothing was freed
    // yet, never a huge freed amount.
    const std::int64_t freed = Utilmod::signedBytes(m_initialPurgeableSpace) - Utilmod::signedBytes(current);
    if (freed <= 0) {
        pollLater();
        return;
    }
    std::shared_ptr<DiskSpaceRecoveryOperationListener> listener = m_listener.lock();
    if (!listener)
        return;
    // The listener calls back when it is done with the new estimate. The weak reference keeps a
    // stored callback from holding the operation alive.
    const std::weak_ptr<DiskSpaceRecoveryOperation> weakSelf = weak_from_this();
    listener->recoveryDidFreeSpaceWithCurrentPurgeableSpace(current, [weakSelf, freed] {
        const std::shared_ptr<DiskSpaceRecoveryOperation> self = weakSelf.lock();
        if (!self)
            return;
        // The run is ended before the result is shown, so the listener hears of the finish first;
        // after an error the alert comes first.
        self->finishOnMain();
        if (self->m_alerts)
            self->m_alerts->showRecoveryResult(std::uint64_t(freed));
    });
    // The listener may own the operation, so its reference must not be the last one dropped on
    // this queue either.
    releaseOnMain(std::move(listener));
}
