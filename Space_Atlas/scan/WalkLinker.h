#pragma once

#include "Space_Atlas/scan/WalkBatch.h"
#include "foundation/WeakReference.h"
#include "platform/DispatchGroup.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class BiggestFilesOffers;
class BiggestFilesScanFeed;
class FileSystemTree;
class FolderSystemItem;
class VolumeSystemItem;

// The main thread's side of a walk: it keeps the batches the walkers send, in the order
// they arrive, and links them into the tree at most once per 0.1 s tick when a walker has
// asked for it. Linking appends items to their parents, adds package sizes and raises the
// totals along the ancestors, so that after every pass each total equals what a full
// recomputation would give. A pass stops after a few milliseconds and goes on at the next
// turn of the main loop, so that the main thread is never held long. Main thread only.
class WalkLinker : public std::enable_shared_from_this<WalkLinker> {
public:
    static constexpr std::chrono::milliseconds tickInterval { 100 };

    WalkLinker(std::shared_ptr<FileSystemTree> tree, FolderSystemItem* root);

    void setBigController(WeakReference<BiggestFilesScanFeed> list) { m_bigController = std::move(list); }
    // Runs after every linking pass that completed the pending batches.
    void setAfterPass(std::function<void()> afterPass) { m_afterPass = std::move(afterPass); }
    // Runs once when linking runs out of memory. What was linked stays, every total
    // matching it; what is pending or comes later is dropped.
    void setOnOutOfMemory(std::function<void()> handler) { m_onOutOfMemory = std::move(handler); }
    bool ranOutOfMemory() const { return m_outOfMemory; }

    // A walker's batch; `wantsLinking` asks for a linking pass at the next tick.
    void receive(WalkBatch batch, bool wantsLinking);
    // The last pass of a walk: links everything received now, in short passes that are
    // blocks of `group`. With `refreshTable` a changed biggest-files list redraws.
    void linkEverything(bool refreshTable, platform::DispatchGroup group);
    // Links what is left at once and takes no more ticks.
    void finish();

    bool hasPending() const { return !m_pending.empty(); }
    std::uint64_t linkedRecords() const { return m_linkedRecords; }
    // The longest linking pass so far.
    double longestPassMilliseconds() const { return m_longestPass.count(); }

private:
    using Clock = std::chrono::steady_clock;

    void onTick();
    void continuePass();
    void scheduleTick(Clock::duration delay);
    // Files of one folder arrive together: their bytes climb the ancestors once per run.
    struct FileRun {
        FolderSystemItem* parent = nullptr;
        std::int64_t bytes = 0;
        std::int64_t largest = 0;
    };

    // Links until nothing is pending or `budget` has passed; answers whether all is linked.
    bool linkPass(Clock::duration budget, bool refreshTable);
    // Links whole batches, in the order they came, until `deadline`.
    void linkPending(Clock::time_point deadline, FileRun& run, BiggestFilesOffers& offers);
    // Appends the batch's items to their parents from m_nextRecord on and offers its files
    // to the list; answers false when the deadline came first.
    bool linkRecords(WalkBatch& batch, Clock::time_point deadline, FileRun& run, BiggestFilesOffers& offers);
    void addPackageBytes(const WalkBatch& batch);
    void removeMountPoints(const WalkBatch& batch);
    void offerTouchedPackages(BiggestFilesOffers& offers);
    void closeRun(FileRun& run);
    void stopOutOfMemory();
    void linkRun(FolderSystemItem* parent, std::int64_t bytes, std::int64_t largestChild);
    void raiseLevelMaxima(FolderSystemItem* folder, std::int64_t largestChild);

    std::shared_ptr<FileSystemTree> m_tree;
    FolderSystemItem* m_root;
    VolumeSystemItem* m_volume; // the root when it is a volume: its level maxima are kept
    WeakReference<BiggestFilesScanFeed> m_bigController { std::weak_ptr<BiggestFilesScanFeed>() };
    std::function<void()> m_afterPass;
    std::function<void()> m_onOutOfMemory;

    std::deque<WalkBatch> m_pending;
    std::size_t m_nextRecord = 0; // in the front batch
    std::vector<FolderSystemItem*> m_touchedPackages;
    bool m_linkRequested = false;
    bool m_tickScheduled = false;
    bool m_finished = false;
    bool m_outOfMemory = false;
    Clock::time_point m_lastPass;
    std::uint64_t m_linkedRecords = 0;
    std::chrono::duration<double, std::milli> m_longestPass { 0 };
};
