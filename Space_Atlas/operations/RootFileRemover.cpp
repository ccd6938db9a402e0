/*
 * Queues up to two removers per call, trash first, and runs them in turn. Removed items are
 * gathered in m_removedErrors across the whole queue, and the listener and completion are called
 * only when the last task leaves it. m_lock guards the queue and the gathered list, and is
 * released before starting a remover or calling out.
 */
#include "Space_Atlas/operations/RootFileRemover.h"

#include "Space_Atlas/operations/FinderRemoverPermanent.h"
#include "Space_Atlas/operations/FinderRemoverToTrash.h"
#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/RootFileRemoveItem.h"
#include "Space_Atlas/operations/UnifiedRemoveErrorInfo.h"
#include "Space_Atlas/operations/UnifiedRemovedInfoCheckListener.h"

#include <algorithm>

RootFileRemover::RootFileRemover(std::weak_ptr<BashTasksManager> manager)
    : m_manager(std::move(manager))
{
}

void RootFileRemover::removeItems(const Items& toTrash, const Items& permanently,
    std::weak_ptr<UnifiedRemovedInfoCheckListener> listener, std::function<void()> completion)
{
    bool registered = false;
    {
        std::lock_guard lock(m_lock);
        m_removedErrors.clear();
        // Needs this object to be owned by a shared_ptr; otherwise the weak pointer is empty and
        // the removers have no one to report to.
        const std::weak_ptr<FinderRemoverListener> self = weak_from_this();
        if (!toTrash.empty()) {
            auto remover = std::make_shared<FinderRemoverToTrash>(self, m_manager);
            remover->addItems(toTrash);
            // Both tasks carry the same listener and completion, but only the one that empties the
            // queue uses them. Both are queued before the first starts, so an early finish of the
            // first still sees the second waiting.
            m_tasks.push_back({ std::move(remover), listener, completion });
        }
        if (!permanently.empty()) {
            auto remover = std::make_shared<FinderRemoverPermanent>(self, m_manager);
            remover->addItems(permanently);
            m_tasks.push_back({ std::move(remover), listener, completion });
        }
        registered = !m_tasks.empty();
    }
    if (!registered) {
        if (completion)
            completion();
        return;
    }
    startNext();
}

void RootFileRemover::startNext()
{
    std::shared_ptr<FinderRemover> remover;
    {
        std::lock_guard lock(m_lock);
        if (m_tasks.empty())
            return;
        // The copied pointer keeps the remover alive even if its task is erased during start().
        remover = m_tasks.front().remover;
    }
    // Started without the lock: a remover may report before start() returns.
    if (!remover->start())
        finishTaskOfRemover(*remover);
}

void RootFileRemover::onUserWasNotAllowedExecuteRemover(FinderRemover&) { }

void RootFileRemover::onRemoverDidRemove(FinderRemover& remover, const Items& items)
{
    std::vector<std::shared_ptr<const UnifiedRemoveErrorInfo>> infos;
    for (const std::shared_ptr<FinderRemoverItem>& item : items) {
        const auto* rootItem = dynamic_cast<const RootFileRemoveItem*>(item.get());
        // A list with a foreign item is not ours to read: none of it counts.
        if (!rootItem)
            return;
        infos.push_back(rootItem->errorInfo());
    }
    std::lock_guard lock(m_lock);
    // Removers are matched by address, so a report from one whose task has already left the queue
    // is dropped.
    const bool known = std::any_of(
        m_tasks.begin(), m_tasks.end(), [&](const Task& task) { return task.remover.get() == &remover; });
    if (known)
        m_removedErrors.insert(m_removedErrors.end(), infos.begin(), infos.end());
}

void RootFileRemover::onRemoverFinished(FinderRemover& remover)
{
    finishTaskOfRemover(remover);
}

// Reached from onRemoverFinished() and from a refused start. A second call for the same remover
// finds no task and returns, so the completion cannot run twice.
void RootFileRemover::finishTaskOfRemover(FinderRemover& remover)
{
    Task finished;
    bool more = false;
    std::vector<std::shared_ptr<const UnifiedRemoveErrorInfo>> removed;
    {
        std::lock_guard lock(m_lock);
        const auto found = std::find_if(
            m_tasks.begin(), m_tasks.end(), [&](const Task& task) { return task.remover.get() == &remover; });
        if (found == m_tasks.end())
            return;
        // Moving the task out keeps the remover, which may be the caller, alive until this method
        // returns.
        finished = std::move(*found);
        m_tasks.erase(found);
        more = !m_tasks.empty();
        if (!more)
            removed.swap(m_removedErrors);
    }
    if (more) {
        // Called after the lock is released, since startNext() takes the same non-recursive mutex.
        startNext();
        return;
    }
    // With 3 items trashed and 2 removed permanently, the listener gets one list of 5. If the
    // listener is gone, the completion still runs.
    if (const std::shared_ptr<UnifiedRemovedInfoCheckListener> listener = finished.listener.lock()) {
        std::vector<UnifiedRemovedInfoCheckListener::RemovedInfo> infos;
        for (const std::shared_ptr<const UnifiedRemoveErrorInfo>& info : removed)
            infos.push_back({ info->item(), std::nullopt });
        listener->onRemovedInfosChecked(infos);
    }
    if (finished.completion)
        finished.completion();
}
