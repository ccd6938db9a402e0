/*
 * Stands in for the surroundings of the purgeable space cleaner: scanned volumes, the size
 * estimate, the recovery service, the alerts and the diagram that listens for changes. A test sets
 * the answers beforehand, lets the code under test call in, and then reads what was recorded. The
 * estimate and the recovery service guard their records with a mutex because they may be used from
 * other threads; the alerts and the listener have no lock and belong on one thread. Held readings
 * let a test act while a reading is in progress.
 */
#pragma once

#include "Space_Atlas/scan/DiskSpaceRecoveryService.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/PurgeableSpaceAlerts.h"
#include "Space_Atlas/scan/PurgeableSpaceCleanerListener.h"
#include "Space_Atlas/scan/PurgeableSpaceGetOperation.h"
#include "Space_Atlas/scan/RecoveryResultObject.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"
#include "platform/SerialQueue.h"

#include <QMap>
#include <QStringList>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace purgeablefakes {

// A scanned volume whose root holds files of `files` bytes and a purgeable item of
// `purgeable` bytes (none for 0).
struct ScannedVolume {
    // Declared before root because members are initialised in this order and root is created from
    // *tree. Both item pointers are plain pointers into the tree and dangle once it is released.
    std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    VolumeSystemItem* root;
    SpecialSystemItem* purgeable = nullptr;

    explicit ScannedVolume(const char* path, std::int64_t purgeableBytes = 1000, std::int64_t files = 5000)
        : root(VolumeSystemItem::initWithPath(*tree, path, 1'000'000, 100'000))
    {
        // Creating an item does not raise its parent's total, so each size is added by hand. With
        // the defaults the root ends at 5000 + 1000 = 6000.
        FileSystemItem::initWithPathSize("file", root, files, 0, false, false);
        root->increaseTotalSize(files);
        // With 0 bytes no item is made and purgeable stays null, which gives a volume without a
        // purgeable item.
        if (purgeableBytes > 0) {
            purgeable = SpecialSystemItem::initWithType(SpecialSystemItemType::Purgeable, root,
                QStringLiteral("Purgeable Disk Space"), purgeableBytes);
            root->increaseTotalSize(purgeableBytes);
        }
    }
};

// The purgeable estimate by volume path, read on the readings' queues. Held readings wait
// until the test releases them.
class FakeEstimate {
public:
    void set(const QString& path, std::uint64_t bytes)
    {
        const std::lock_guard lock(m_mutex);
        m_values[path] = bytes;
    }
    void hold()
    {
        const std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void release()
    {
        {
            // The inner block gives up the lock before notifying, so a woken reading does not run
            // straight into a mutex that is still held.
            const std::lock_guard lock(m_mutex);
            m_held = false;
        }
        m_changed.notify_all();
    }
    // Returns a copy made under the lock, so the caller can compare it while further readings are
    // added.
    QStringList readPaths() const
    {
        const std::lock_guard lock(m_mutex);
        return m_read;
    }
    // Readings started, held ones included.
    int startedCount() const
    {
        const std::lock_guard lock(m_mutex);
        return m_started;
    }

    // The returned function captures this object by pointer, so the fake must outlive whatever
    // keeps the function.
    PurgeableSpaceEstimate function()
    {
        return [this](const QUrl& volume) -> std::uint64_t {
            std::unique_lock lock(m_mutex);
            // Counted before the wait, so a test can poll startedCount() to learn that a reading
            // is blocked inside this call.
            ++m_started;
            // Waiting gives up the mutex, so set(), release() and the counters stay usable while a
            // reading is held. Without a hold the condition is true at once and nothing blocks.
            m_changed.wait(lock, [this] { return !m_held; });
            const QString path = volume.toLocalFile();
            // Recorded after the wait, so a held reading shows in startedCount() but not yet in
            // readPaths(). The value is looked up here too: one set during the hold still counts,
            // and a path that was never set reads as 0.
            m_read.push_back(path);
            return m_values.value(path, 0);
        };
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QMap<QString, std::uint64_t> m_values;
    QStringList m_read;
    int m_started = 0;
    bool m_held = false;
};

// A recovery service that records what it was asked and answers on the given queue.
class FakeRecoveryService : public DiskSpaceRecoveryService {
public:
    struct Call {
        QString volume;
        std::uint64_t target;
    };

    // The answer for the completion, copied when a recovery starts; a later change affects only
    // later calls.
    std::optional<QString> error;

    void startRecovery(const QUrl& volume, std::uint64_t targetBytes, platform::SerialQueue& queue,
        Completion completion) override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_calls.push_back({ volume.toLocalFile(), targetBytes });
        }
        // The lock has ended by now, so a completion may call calls() without a deadlock. The
        // answer goes through the queue rather than being given directly from this call.
        queue.async([completion = std::move(completion), error = error] { completion(error); });
    }
    std::vector<Call> calls() const
    {
        const std::lock_guard lock(m_mutex);
        return m_calls;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
};

// Records the alerts asked for; the confirmation answers `confirm` at once.
class FakeAlerts : public PurgeableSpaceAlerts {
public:
    bool confirm = true;
    // Holds one entry per alert in the order they were asked for, so a test can compare the whole
    // sequence at once.
    QStringList shown;
    std::vector<std::uint64_t> confirmedSizes;
    QStringList confirmedPaths;
    std::vector<std::uint64_t> freedSizes;

    void showConfirmAlertIfNeed(
        const QString& volumePath, std::uint64_t size, std::function<void(bool)> completion) override
    {
        shown << QStringLiteral("confirm");
        confirmedPaths << volumePath;
        confirmedSizes.push_back(size);
        // Runs before this function returns, so the caller gets its answer while still inside the
        // call. The request is recorded first and is therefore visible to the completion.
        completion(confirm);
    }
    void showRecoveryResult(std::uint64_t freedSize) override
    {
        shown << QStringLiteral("result");
        freedSizes.push_back(freedSize);
    }
    void showUndefinedVolumeFreeSize() override { shown << QStringLiteral("undefined free size"); }
    void showRecoveryError(const QString& description) override { shown << "error: " + description; }
    void showRecoveryNotCompleted() override { shown << QStringLiteral("not completed"); }
    // The action goes in as its enum number, so one with the value 2 is recorded as "cannot 2".
    void showCanPerformAlert(CollectionAction action) override { shown << QStringLiteral("cannot %1").arg(int(action)); }
};

// The diagram's side: shows one volume, keeps the changes it is handed and plays them on
// demand (all steps at once).
class FakeCleanerListener : public PurgeableSpaceCleanerListener {
public:
    // Null means that no volume is shown. The item belongs to its tree, which must live as long as
    // this pointer is handed out.
    FileSystemItem* shownItem = nullptr;
    std::vector<std::shared_ptr<RecoveryResultObject>> results;
    std::vector<bool> states;

    void purgeableSpaceCleanerStateChanged(bool processing) override { states.push_back(processing); }
    void purgeableSpaceCleanerNotifyAboutPerformRecovery(
        std::shared_ptr<RecoveryResultObject> result) override
    {
        results.push_back(std::move(result));
    }
    FileSystemItem* purgeableSpaceCleanerRequestItemForSelectedVolume() override { return shownItem; }

    // Each progress is measured from the start size, not from the step before: going from 1000 to
    // 300 passes 825, 650 and 475. The completion may be empty, and calling an empty std::function
    // throws, hence the check. Clearing the list drops the shared results and keeps a second call
    // from playing them again.
    void playAll()
    {
        for (const std::shared_ptr<RecoveryResultObject>& result : results) {
            for (double progress : { 0.25, 0.5, 0.75, 1.0 })
                result->updateSizeWith(progress);
            if (result->completion())
                result->completion()();
        }
        results.clear();
    }
};

} // namespace purgeablefakes
