#include "Space_Atlas/scan/WalkerTeam.h"

#include "Space_Atlas/scan/TWalker.h"

bool WalkerTeam::tryDispatchWorkPath(TWalker* caller, FolderTask& task, bool manual)
{
    // No walker can be idle.
    if (busyCount() >= walkerCount)
        return false;
    for (TWalker* walker : m_walkers) {
        if (!walker || (walker == caller && !manual))
            continue;
        if (walker->tryAcceptTask(task, caller))
            return true;
    }
    return false;
}

void WalkerTeam::taskFinished()
{
    if (m_busy.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        // Taking the mutex orders this with a waiter between its test and its sleep.
        std::lock_guard lock(m_idleMutex);
        m_idle.notify_all();
    }
}

void WalkerTeam::stopOutOfMemory()
{
    m_outOfMemory.store(true, std::memory_order_release);
    for (TWalker* walker : m_walkers) {
        if (walker)
            walker->cancelTwalker();
    }
}

void WalkerTeam::waitUntilIdle()
{
    std::unique_lock lock(m_idleMutex);
    m_idle.wait(lock, [this] { return busyCount() == 0; });
}
