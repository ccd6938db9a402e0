#pragma once

#include "Space_Atlas/scan/FolderTask.h"
#include "Space_Atlas/scan/WalkBatch.h"
#include "platform/DispatchGroup.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class FileSystemTree;
class FolderSystemItem;
class ItemArena;
class TWalkerSkipList;
class WalkLinker;
class WalkerTeam;
namespace platform {
class BatchedFolderReader;
struct DirectoryEntry;
}

// One of the four threads of a walk. It reads folders depth first with its own stack,
// makes an item per entry in its own arena, keeps the first sub-folder it finds and offers
// the others to idle walkers. It never changes the tree: its items travel to the main
// thread in batches (one queued call per batch), each a block of the walk's group.
class TWalker {
public:
    // Folders read at once when statx calls go through io_uring.
    static constexpr std::size_t batchedFolders = 8;

    TWalker(int nID, WalkerTeam& team, platform::DispatchGroup group, std::shared_ptr<WalkLinker> linker,
        FileSystemTree& tree, const TWalkerSkipList& skipList);
    ~TWalker();
    TWalker(const TWalker&) = delete;
    TWalker& operator=(const TWalker&) = delete;

    int nID() const { return m_id; }
    // Bytes read after which the walker asks the main thread for a linking pass; 0 asks
    // after every 300 entries instead.
    void setSize4Update(std::uint64_t bytes) { m_size4Update = bytes; }
    void start();
    void join();

    // Takes `task` when this walker is idle (a non-waiting attempt); `caller` first sends
    // its batch to the main thread. A walker that was cancelled or told to finish refuses.
    bool tryAcceptTask(FolderTask& task, TWalker* caller);
    // The walk is done: wakes the walker, which then ends. Never lost, wherever it sleeps.
    void finalizeWork();
    // Stops between two entries and ends; what was sent still reaches the main thread.
    void cancelTwalker();
    bool isCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    bool isMainFinished() const { return m_mainFinished.load(std::memory_order_acquire); }
    // Full paths of the folders this walker could not read (complete once it has ended).
    const std::vector<std::string>& getFoldersWithDenied() const { return m_foldersWithDenied; }

    // Sends the batch made so far to the main thread, asking for a linking pass with it
    // when the progress rule said so.
    void flush();

private:
    // `ended`: the thread has left its loop and takes no more work.
    enum class Condition { idle, handedOver, busy, ended };

    void run();
    // A folder being read. Its descriptor is closed with it, unless a sub-folder's handle
    // took it over (the last sub-folder task then closes it).
    struct FolderReading {
        FolderReading(FolderTask&& readTask, int readFd)
            : task(std::move(readTask))
            , fd(readFd)
        {
        }
        ~FolderReading();
        FolderReading(const FolderReading&) = delete;
        FolderReading& operator=(const FolderReading&) = delete;
        FolderTask task;
        int fd;
        std::uint64_t device = 0;
        bool insidePackage = false;
        bool partlyUnreadable = false;
        std::int64_t packageBytes = 0; // found inside a package, added to it at the end
        std::shared_ptr<FolderHandle> handle; // made when the first sub-folder needs it
    };

    void iterateFolderStack(FolderTask task);
    // The walker's stack read one folder and one statx call at a time.
    void readFolderStack();
    // The walker's stack read several folders at once, their statx calls in flight together.
    void readFolderStackBatched();
    void startBatchedFolder();
    void offerWaitingFolders();
    // Offers the oldest waiting folders to idle walkers, takes the top of the stack into
    // `task` and opens it: its descriptor, or -1 when it cannot be opened (noted as denied).
    int openNextFolder(FolderTask& task);
    // Starts reading the open folder on `device`; false when it is another mount, which is
    // then not read.
    bool beginReading(FolderReading& reading, std::uint64_t device, bool isMountRoot);
    void takeEntry(const platform::DirectoryEntry& entry, FolderReading& reading);
    void endReading(FolderReading& reading);
    // Makes the entry's item (inside a package: adds to the package) and queues a sub-folder.
    void processEntry(const platform::DirectoryEntry& entry, FolderReading& reading);
    void addFolderTask(FolderTask&& sub);
    void noteDenied(FolderTask& task);
    void noteProgress(std::uint64_t bytes);

    const int m_id;
    WalkerTeam& m_team;
    platform::DispatchGroup m_group;
    std::shared_ptr<WalkLinker> m_linker;
    std::unique_ptr<ItemArena> m_arena;
    const TWalkerSkipList& m_skipList;
    std::uint64_t m_size4Update = 100'000'000;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    Condition m_condition = Condition::idle;
    bool m_working = true;
    std::optional<FolderTask> m_handedTask;
    std::atomic<bool> m_cancelled { false };
    std::atomic<bool> m_mainFinished { false };

    std::deque<FolderTask> m_stack;
    // Null where io_uring is unavailable: then one statx call at a time.
    std::unique_ptr<platform::BatchedFolderReader> m_batchedReader;
    bool m_batchedReaderTried = false;
    std::array<std::optional<FolderReading>, batchedFolders> m_batchedReadings;
    WalkBatch m_batch;
    bool m_wantsLinking = false;
    // The progress rule, per handed-over folder.
    std::uint64_t m_byteTotal = 0;
    std::uint64_t m_lastAnnounced = 0;
    std::uint32_t m_recordsSinceAnnounce = 0;

    std::vector<std::string> m_foldersWithDenied;
    std::thread m_thread;
};
