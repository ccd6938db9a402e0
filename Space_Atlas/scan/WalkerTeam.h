#pragma once

#include "Space_Atlas/scan/FolderTask.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <unordered_set>

class TWalker;

// What the four walkers of one walk share, and no other walk: the walker table and the
// busy count (folders handed over and not yet finished, at most one per walker).
class WalkerTeam {
public:
    static constexpr int walkerCount = 4;

    void setWalker(int id, TWalker* walker) { m_walkers[std::size_t(id)] = walker; }
    TWalker* walker(int id) const { return m_walkers[std::size_t(id)]; }

    // Hands `task` to an idle walker; `caller` (null for the walk itself) is skipped unless
    // `manual`. A walker that hands work over first sends what it made to the main thread,
    // so that a folder is always linked before what it holds. Answers whether one took it.
    bool tryDispatchWorkPath(TWalker* caller, FolderTask& task, bool manual);

    int busyCount() const { return m_busy.load(std::memory_order_acquire); }
    void taskTaken() { m_busy.fetch_add(1, std::memory_order_acq_rel); }
    void taskFinished();
    // Blocks until no folder is handed over or being read.
    void waitUntilIdle();

    // A walker ran out of memory: every walker stops, and the walk keeps what was read.
    void stopOutOfMemory();
    bool ranOutOfMemory() const { return m_outOfMemory.load(std::memory_order_acquire); }

    // The mount points below the start folder, in its path's terms: never entered.
    void setMountPoints(std::unordered_set<std::string> paths) { m_mountPoints = std::move(paths); }
    bool isMountPoint(const std::string& path) const
    {
        return !m_mountPoints.empty() && m_mountPoints.count(path) != 0;
    }

    // Sub-folders keep their parent open only while few folders are open, so that a very
    // deep tree cannot run out of descriptors; beyond that they are opened by path.
    bool mayKeepFolderOpen() const { return m_openFolders.load(std::memory_order_relaxed) < 256; }
    std::atomic<int>& openFolders() { return m_openFolders; }

private:
    std::array<TWalker*, walkerCount> m_walkers {};
    std::unordered_set<std::string> m_mountPoints;
    std::atomic<int> m_busy { 0 };
    std::atomic<int> m_openFolders { 0 };
    std::atomic<bool> m_outOfMemory { false };
    std::mutex m_idleMutex;
    std::condition_variable m_idle;
};
