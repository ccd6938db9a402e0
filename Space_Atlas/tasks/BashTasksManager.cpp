/*
 * Holds a strong reference to each task between its start and finish notices, and routes
 * administrator scripts to the installed elevator. Starting a task makes the manager its listener,
 * so the set fills and empties through taskDidStart and taskDidFinish. One lock guards both the
 * set and the elevator, as tasks may start on any thread.
 */
#include "Space_Atlas/tasks/BashTasksManager.h"

#include "Space_Atlas/tasks/BashTask.h"
#include "Space_Atlas/tasks/BashTaskElevator.h"
#include "Space_Atlas/tasks/BashTaskLocalizable.h"
#include "foundation/Scheduler.h"

#include <cerrno>

BashTasksManager::BashTasksManager(Scheduler& scheduler)
    : m_scheduler(scheduler)
{
}

const std::shared_ptr<BashTasksManager>& BashTasksManager::shared()
{
    static const std::shared_ptr<BashTasksManager> manager
        = std::make_shared<BashTasksManager>(Scheduler::mainQueue());
    return manager;
}

void BashTasksManager::startTask(const std::shared_ptr<BashTask>& task)
{
    // shared_from_this requires a manager that is itself owned by a shared_ptr.
    task->startWithListener(shared_from_this());
}

void BashTasksManager::taskDidStart(const std::shared_ptr<BashTask>& task)
{
    std::lock_guard lock(m_lock);
    m_tasks.insert(task);
}

void BashTasksManager::taskDidFinish(const std::shared_ptr<BashTask>& task)
{
    std::lock_guard lock(m_lock);
    m_tasks.erase(task);
}

std::size_t BashTasksManager::runningTaskCount() const
{
    std::lock_guard lock(m_lock);
    return m_tasks.size();
}

void BashTasksManager::setElevator(std::shared_ptr<BashTaskElevator> elevator)
{
    std::lock_guard lock(m_lock);
    m_elevator = std::move(elevator);
}

std::shared_ptr<BashTaskElevator> BashTasksManager::elevator() const
{
    std::lock_guard lock(m_lock);
    // Returning a copy lets elevate call the elevator without holding m_lock, and keeps it alive
    // if it is replaced meanwhile.
    return m_elevator;
}

void BashTasksManager::elevate(
    const std::weak_ptr<BashTasksManager>& manager, BashTaskStartInvocation invocation)
{
    const std::shared_ptr<BashTasksManager> owner = manager.lock();
    if (const std::shared_ptr<BashTaskElevator> elevator = owner ? owner->elevator() : nullptr) {
        elevator->enqueueInvocation(std::move(invocation));
        return;
    }
    const BashTaskError error { QString::fromLatin1(BashTaskError::posixDomain), EPERM,
        BashTaskLocalizable::administratorRightsUnavailable() };
    // Reports and ends in one go, so the task's completion and folder removal still happen
    // although nothing ran.
    invocation.finish({ false, false, QList<BashTaskError> { error } });
}
