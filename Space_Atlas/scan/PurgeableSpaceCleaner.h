#pragma once

#include "Space_Atlas/scan/DiskSpaceRecoveryOperation.h"
#include "Space_Atlas/scan/DiskSpaceRecoveryOperationListener.h"
#include "Space_Atlas/scan/DoCollectionCurrentOperationState.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/PurgeableSpaceGetOperation.h"

#include <QMetaObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class PurgeableSpaceAlerts;
class PurgeableSpaceCleanerListener;
class Scheduler;
class SpecialSystemItem;

// Keeps the purgeable item of every scanned volume up to date and carries out the command
// that frees purgeable space. It re-reads the estimate of the volumes the diagram has shown
// every 300 s while the application is active (at most once per 120 s), and of the shown
// volume after each move, removal or copy; a new value reaches the tree as a
// RecoveryResultObject, animated by the listener when it shows that volume, else applied at
// once. Main thread only, apart from what its readings and recoveries hand back.
//
// Volume roots are held weakly: the tree of a volume that was unmounted (and dropped by the
// volume list) goes, and the refresh forgets it.
class PurgeableSpaceCleaner : public DiskSpaceRecoveryOperationListener,
                              public std::enable_shared_from_this<PurgeableSpaceCleaner> {
    struct Private { };

public:
    static constexpr int refreshIntervalMilliseconds = 300'000;
    static constexpr qint64 minimumRefreshGapMilliseconds = 120'000;

    enum class FreeUpCommand {
        // The delivered build: the how-to page on managing purgeable space opens.
        openHowToPage,
        // The site edition: the space is freed in place through the recovery service.
        recoverInPlace,
    };

    struct Environment {
        Scheduler* scheduler = nullptr; // timer and clock; the main queue when null
        PurgeableSpaceEstimate estimate; // the system's when empty
        // The free-up command; the edition's (the SPACE_ATLAS_TARGET build setting) when none.
        std::optional<FreeUpCommand> freeUpCommand;
        // For recoverInPlace: the service, and the capacity reader (the file system's when empty).
        std::shared_ptr<DiskSpaceRecoveryService> recoveryService;
        DiskSpaceRecoveryOperation::AvailableCapacity availableCapacity;
        // For openHowToPage: the page's address (none: nothing opens), asked once, and its opener
        // (the application passes the desktop's browser; nothing opens when empty).
        std::function<std::optional<QUrl>()> howToPageUrl;
        std::function<void(const QUrl&)> openUrl;
        // The application's activation: calls `changed(true)` at once when the application is
        // active, then `changed` at every change, until the answered connection is broken.
        // Empty: the cleaner follows nothing (tests drive didBecomeActive themselves).
        std::function<QMetaObject::Connection(std::function<void(bool active)> changed)> followActivation;
    };

    static std::shared_ptr<PurgeableSpaceCleaner> create();
    static std::shared_ptr<PurgeableSpaceCleaner> create(Environment environment);
    PurgeableSpaceCleaner(Private, Environment environment);
    ~PurgeableSpaceCleaner() override;
    PurgeableSpaceCleaner(const PurgeableSpaceCleaner&) = delete;
    PurgeableSpaceCleaner& operator=(const PurgeableSpaceCleaner&) = delete;

    static FreeUpCommand editionFreeUpCommand();

    std::shared_ptr<PurgeableSpaceCleanerListener> listener() const { return m_listener.lock(); }
    void setListener(std::weak_ptr<PurgeableSpaceCleanerListener> listener)
    {
        m_listener = std::move(listener);
    }
    // The alerts on the main window; without them the free-up in place does nothing.
    const std::shared_ptr<PurgeableSpaceAlerts>& alerts() const { return m_alerts; }
    void setAlerts(std::shared_ptr<PurgeableSpaceAlerts> alerts) { m_alerts = std::move(alerts); }

    // Records the item's volume root for the periodic refresh (a folder scan is ignored).
    void startObserveFor(FileSystemItem* item);
    // Queues the item's volume root for a reading and starts reading when idle.
    void updateValueFor(FileSystemItem* item);
    // Whether a change of the collection's operation state ends a move, removal or copy.
    static bool needUpdatePurgeableSpaceWithOldState(
        DoCollectionCurrentOperationState oldState, DoCollectionCurrentOperationState newState);
    // The periodic refresh; the timer's action.
    void updatePurgeableSpaceForCachedVolumes();
    void didBecomeActive();
    void didResignActive();

    // The free-up command on a purgeable item (the diagram's context menu).
    void freeUpPurgeableSpaceFor(SpecialSystemItem* item);
    bool isProcessing() const;
    std::shared_ptr<SpecialSystemItem> specialItem() const { return m_specialItem.lock(); }
    void setSpecialItem(SpecialSystemItem* item);
    // True when no recovery runs; else shows the can-perform alert for the collection
    // action and answers false.
    bool validateOnCanPerformWithAction(CollectionAction action);
    const std::shared_ptr<DiskSpaceRecoveryOperation>& currentRecoveryOperation() const
    {
        return m_currentRecoveryOperation;
    }

    // Readings queued and not started yet, and whether one is running.
    std::size_t queuedReadingCount() const { return m_stack.size(); }
    bool isReading() const { return m_curGetOperation != nullptr; }
    bool isTimerRunning() const { return m_timerRunning; }

    // DiskSpaceRecoveryOperationListener.
    void recoveryDidStart() override;
    void recoveryDidFreeSpaceWithCurrentPurgeableSpace(
        std::uint64_t currentPurgeableSpace, std::function<void()> completion) override;
    void recoveryDidFinish() override;

private:
    void updateNextVolume();
    void readingEnded(const std::weak_ptr<FileSystemItem>& item, std::uint64_t value);
    void scheduleTimerTick(std::uint64_t generation);
    void startRecoveryFor(SpecialSystemItem* item);
    void openHowToPage();

    Environment m_environment;
    Scheduler* m_scheduler;
    std::weak_ptr<PurgeableSpaceCleanerListener> m_listener;
    std::shared_ptr<PurgeableSpaceAlerts> m_alerts;
    bool m_timerRunning = false;
    std::uint64_t m_timerGeneration = 0;
    qint64 m_lastUpdateDate;
    std::deque<ItemRef> m_stack;
    std::shared_ptr<PurgeableSpaceGetOperation> m_curGetOperation;
    std::map<QByteArray, std::weak_ptr<FileSystemItem>> m_cachedVolumes;
    std::weak_ptr<SpecialSystemItem> m_specialItem;
    std::shared_ptr<DiskSpaceRecoveryOperation> m_currentRecoveryOperation;
    std::optional<std::optional<QUrl>> m_howToPageUrl;
    QMetaObject::Connection m_applicationState;
};
