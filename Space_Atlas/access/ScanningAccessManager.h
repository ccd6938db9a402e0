#pragma once

#include "Space_Atlas/access/AccessCacher.h"
#include "Space_Atlas/access/AccessCacherListener.h"
#include "foundation/WeakDelegates.h"

#include <QObject>

#include <functional>
#include <map>
#include <mutex>

class Scheduler;
class ScanningAccessManagerListener;

// Compares each type's access when the scan started with its access now, so a scan view
// can say that a place became readable, or stopped being readable, after the scan began.
// Listeners are told outside the lock, on the calling thread.
class ScanningAccessManager : public QObject, public AccessCacherListener {
public:
    enum class Availability {
        available = 0,
        unavailable = 1,
        grantedAfterScanStarted = 2,
        lockedAfterScanStarted = 3
    };

    static ScanningAccessManager& shared();
    // `test` goes to the access cacher; `scheduler` null: the main queue.
    explicit ScanningAccessManager(
        AccessCacher::AccessTest test = {}, Scheduler* scheduler = nullptr, QObject* parent = nullptr);

    void setPerformRescanBlock(std::function<void()> block) { m_performRescanBlock = std::move(block); }
    void performRescan();

    void addListener(WeakReference<ScanningAccessManagerListener> listener)
    {
        m_listeners.add(std::move(listener));
    }
    void removeListener(const ScanningAccessManagerListener* listener) { m_listeners.remove(listener); }

    bool isScanning() const { return m_isScanning; }
    void setScanning(bool scanning);
    void scanStarted();
    void scanFinished() { setScanning(false); }

    // Unavailable until a snapshot stored one.
    Availability availability(const AccessType& type) const;
    Availability computeAvailability(const AccessType& type) const;
    void updateAvailability(const AccessType& type);
    void takeAccessSnapshot();

    AccessCacher& accessCacher() { return m_accessCacher; }

    void accessChanged(const AccessType& type) override { updateAvailability(type); }

private:
    void scheduleFullDiskRead();

    AccessCacher m_accessCacher;
    std::function<void()> m_performRescanBlock;
    WeakDelegates<ScanningAccessManagerListener> m_listeners;
    mutable std::mutex m_syncQueue;
    std::map<AccessType, bool> m_accessBeforeRescan;
    std::map<AccessType, Availability> m_availabilityByType;
    bool m_isScanning = false;
    Scheduler* m_scheduler;
};
