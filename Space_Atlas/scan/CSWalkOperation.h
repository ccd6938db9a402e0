#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/PurgeableSpaceGetOperation.h"
#include "foundation/WeakReference.h"

#include <QPointer>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class BiggestFilesScanFeed;
class CModel;
class FileSystemTree;
class FolderSystemItem;
class MountedVolumes;
class TWalker;
class TWalkerSkipList;
class VolumeSystemItem;
class WalkLinker;

// One walk: on its own thread it starts the purgeable estimate of a volume, runs the four
// walkers over the root's folder and waits until they are idle; then, on the main thread
// and after the last linking pass, it adds the special items of a volume root, sorts the
// tree by size and reports the end to the model. Cancellation may come at any time; a walk
// that runs out of memory cancels itself and keeps what it read.
class CSWalkOperation : public std::enable_shared_from_this<CSWalkOperation> {
public:
    // `purgeableEstimate` stands in for the system's estimate (tests); a volume root only.
    CSWalkOperation(std::shared_ptr<FolderSystemItem> root, CModel* parent, std::uint64_t walk,
        PurgeableSpaceEstimate purgeableEstimate = {});
    ~CSWalkOperation();
    CSWalkOperation(const CSWalkOperation&) = delete;
    CSWalkOperation& operator=(const CSWalkOperation&) = delete;

    // The number that names this walk in its notifications.
    std::uint64_t walk() const { return m_walk; }
    const std::shared_ptr<FolderSystemItem>& resultroot() const { return m_resultroot; }
    // The expected occupied bytes; each walker asks for a linking pass every 1/3,600 of it.
    void setOcSize(std::uint64_t bytes) { m_ocSize = bytes; }
    void setBigController(WeakReference<BiggestFilesScanFeed> list);
    // A stopped walk feeds the list no more: what it links afterwards never mixes with the
    // items of the next walk. Main thread.
    void detachBigController();
    void setSkipList(std::shared_ptr<const TWalkerSkipList> skipList) { m_skipList = std::move(skipList); }
    // Where the mount points below the root come from; the system's table without it.
    void setMountedVolumes(std::shared_ptr<const MountedVolumes> volumes) { m_volumes = std::move(volumes); }

    // Runs the walk on the operation's own thread.
    void start();
    // Waits for the operation's thread (never for the main thread).
    void join();
    void cancelWalking();
    bool wasCancelled() const { return m_cancelled.load(std::memory_order_acquire); }
    // The walk stopped because the tree could not grow any more.
    bool ranOutOfMemory() const { return m_outOfMemory.load(std::memory_order_acquire); }
    // The end was reported to the model.
    bool isEnded() const { return m_ended; }

    // The root total at the last announcement.
    std::int64_t getcountedsize() const { return m_progress; }
    // Main thread, after each linking pass (walker null at the end): announces the total.
    void tryUpdateProgress2(TWalker* walker);
    const QStringList& foldersWithDenied() const { return m_foldersWithDenied; }
    PurgeableSpaceGetOperation* purgeableGetOperation() const { return m_purgeableGetOperation.get(); }
    // The longest linking pass of the walk, in milliseconds.
    double longestLinkingPassMilliseconds() const;

private:
    void main();
    void runWalkers();
    void stopOutOfMemory();
    void finishOnMain(std::optional<std::uint64_t> purgeable);
    void addSpecialItems(std::optional<std::uint64_t> purgeable);
    void addFoldersWithDenied(const std::vector<std::string>& paths);
    // Special items of a volume root, on the main thread at the end.
    void processFoldersWithDenied(std::optional<std::uint64_t> purgeable);
    std::int64_t createPurgeableDiskSpaceItemIfPossible(std::optional<std::uint64_t> purgeable);
    void sizeUnscannedItem();
    void updateTopLevelMaxima();

    QPointer<CModel> m_mparent;
    std::shared_ptr<FolderSystemItem> m_resultroot;
    std::shared_ptr<FileSystemTree> m_tree;
    VolumeSystemItem* m_volume = nullptr;
    const std::uint64_t m_walk;
    std::string m_startPath;
    std::uint64_t m_ocSize = 0;
    std::int64_t m_progress = 0;
    WeakReference<BiggestFilesScanFeed> m_bigController;
    std::shared_ptr<const TWalkerSkipList> m_skipList;
    std::shared_ptr<const MountedVolumes> m_volumes;
    std::unique_ptr<PurgeableSpaceGetOperation> m_purgeableGetOperation;
    std::shared_ptr<WalkLinker> m_linker;
    QStringList m_foldersWithDenied;

    std::atomic<bool> m_cancelled { false };
    std::atomic<bool> m_outOfMemory { false };
    bool m_ended = false;
    std::mutex m_walkersLock; // the walkers exist only while the walk runs
    std::vector<TWalker*> m_wlkrs;
    std::thread m_thread;
};
