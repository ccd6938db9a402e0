#pragma once

#include "Space_Atlas/tasks/BashTaskListener.h"
#include "Space_Atlas/tasks/BashTaskStartInvocation.h"

#include <memory>
#include <mutex>
#include <set>

class BashTaskElevator;
class Scheduler;

// Keeps every running task alive from its start to its finish, and holds what the start
// behaviours share: the elevator for administrator tasks and the scheduler that paces the
// polling of child processes.
class BashTasksManager : public BashTaskListener, public std::enable_shared_from_this<BashTasksManager> {
public:
    // Tests make their own managers with a scheduler they advance by hand.
    explicit BashTasksManager(Scheduler& scheduler);

    static const std::shared_ptr<BashTasksManager>& shared();

    void startTask(const std::shared_ptr<BashTask>& task);

    void taskDidStart(const std::shared_ptr<BashTask>& task) override;
    void taskDidFinish(const std::shared_ptr<BashTask>& task) override;
    std::size_t runningTaskCount() const;

    // Without an elevator, tasks that need administrator rights end with taskPerformed false
    // and an error that says so.
    void setElevator(std::shared_ptr<BashTaskElevator> elevator);
    std::shared_ptr<BashTaskElevator> elevator() const;
    // Hands a task that needs administrator rights to the elevator of `manager`; without a
    // manager or an elevator the task ends with taskPerformed false and an error.
    static void elevate(const std::weak_ptr<BashTasksManager>& manager, BashTaskStartInvocation invocation);

    Scheduler& scheduler() const { return m_scheduler; }

private:
    mutable std::mutex m_lock;
    std::set<std::shared_ptr<BashTask>> m_tasks;
    std::shared_ptr<BashTaskElevator> m_elevator;
    Scheduler& m_scheduler;
};
