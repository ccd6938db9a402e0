/*
 * Records each type's access when a scan starts and combines it with the current answer into one
 * of four availabilities. Snapshots and the cacher's change reports both end in
 * updateAvailability, which stores the result and tells listeners only when it differs. The mutex
 * guards the two maps and is released before the cacher or a listener is called.
 */
#include "Space_Atlas/access/ScanningAccessManager.h"

#include "Space_Atlas/access/ScanningAccessManagerListener.h"
#include "foundation/Scheduler.h"

#include <QPointer>

ScanningAccessManager& ScanningAccessManager::shared()
{
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static ScanningAccessManager* manager = new ScanningAccessManager();
    return *manager;
}

ScanningAccessManager::ScanningAccessManager(
    AccessCacher::AccessTest test, Scheduler* scheduler, QObject* parent)
    : QObject(parent)
    , m_accessCacher(std::move(test))
    , m_scheduler(scheduler ? scheduler : &Scheduler::mainQueue())
{
    m_accessCacher.setListener(WeakReference<AccessCacherListener>(this));
    // Fills both maps at once, so availability has answers before the first scan.
    takeAccessSnapshot();
}

void ScanningAccessManager::performRescan()
{
    // Calling an empty std::function would throw, so without a block this does nothing.
    if (m_performRescanBlock)
        m_performRescanBlock();
}

void ScanningAccessManager::setScanning(bool scanning)
{
    if (m_isScanning == scanning)
        return;
    // Set before the listeners run, so isScanning already agrees with the value they receive.
    m_isScanning = scanning;
    m_listeners.forEach([this, scanning](ScanningAccessManagerListener& listener) {
        listener.scanningStateChanged(*this, scanning);
    });
    if (!scanning)
        scheduleFullDiskRead();
}

void ScanningAccessManager::scanStarted()
{
    // The snapshot comes first, so listeners told of the start find availabilities measured
    // against this scan.
    takeAccessSnapshot();
    setScanning(true);
}

ScanningAccessManager::Availability ScanningAccessManager::availability(const AccessType& type) const
{
    const std::lock_guard lock(m_syncQueue);
    const auto found = m_availabilityByType.find(type);
    return found == m_availabilityByType.end() ? Availability::unavailable : found->second;
}

ScanningAccessManager::Availability ScanningAccessManager::computeAvailability(const AccessType& type) const
{
    bool before = false;
    {
        const std::lock_guard lock(m_syncQueue);
        const auto found = m_accessBeforeRescan.find(type);
        before = found != m_accessBeforeRescan.end() && found->second;
    }
    // Asked outside the lock: the mutex is not recursive, and a cacher reporting a change on this
    // thread would lock it again.
    const bool now = m_accessCacher.isAccessible(type);
    // Readable at the start but not now gives lockedAfterScanStarted; the reverse gives
    // grantedAfterScanStarted.
    if (before)
        return now ? Availability::available : Availability::lockedAfterScanStarted;
    return now ? Availability::grantedAfterScanStarted : Availability::unavailable;
}

void ScanningAccessManager::updateAvailability(const AccessType& type)
{
    const Availability computed = computeAvailability(type);
    bool changed = false;
    {
        const std::lock_guard lock(m_syncQueue);
        const auto found = m_availabilityByType.find(type);
        // A type with no stored value counts as changed, so its first answer is announced even
        // when it is unavailable.
        changed = found == m_availabilityByType.end() || found->second != computed;
        if (changed)
            m_availabilityByType[type] = computed;
    }
    if (!changed)
        return;
    m_listeners.forEach(
        [this, type](ScanningAccessManagerListener& listener) { listener.availabilityChanged(*this, type); });
    if (type.isFullDisk() && !m_isScanning)
        scheduleFullDiskRead();
}

void ScanningAccessManager::takeAccessSnapshot()
{
    for (const AccessType& type : AccessType::allTypes()) {
        const bool accessible = m_accessCacher.isAccessible(type);
        {
            const std::lock_guard lock(m_syncQueue);
            m_accessBeforeRescan[type] = accessible;
        }
        // The new baseline replaces the old one before this call, so a grantedAfterScanStarted
        // type becomes available, unless its access changes between the two reads.
        updateAvailability(type);
    }
}

// The answer after a scan is read again on the main queue; nothing acts on it yet.
void ScanningAccessManager::scheduleFullDiskRead()
{
    const QPointer<ScanningAccessManager> weakSelf = this;
    m_scheduler->async([weakSelf] {
        if (weakSelf)
            static_cast<void>(weakSelf->availability(AccessType::fullDisk()));
    });
}
