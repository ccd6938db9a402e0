#pragma once

#include "Space_Atlas/tasks/BashScript.h"
#include "Space_Atlas/tasks/BashTask.h"
#include "Space_Atlas/tasks/BashTaskElevator.h"
#include "Space_Atlas/tasks/BashTaskFactory.h"
#include "Space_Atlas/tasks/BashTasksManager.h"
#include "foundation/Scheduler.h"

#include <QList>
#include <QTest>

#include <memory>
#include <mutex>
#include <vector>

// A script with the text the test gives.
class TextScript : public BashScript {
public:
    explicit TextScript(QString text, bool admin = false, bool background = true)
        : m_text(std::move(text))
        , m_admin(admin)
        , m_background(background)
    {
    }
    bool requireAdminPrivileges() const override { return m_admin; }
    bool allowBackgroundBuild() const override { return m_background; }
    QString buildScript() const override { return m_text; }

private:
    QString m_text;
    bool m_admin;
    bool m_background;
};

// Keeps what it is asked to run; the test ends each request.
class FakeElevator : public BashTaskElevator {
public:
    void enqueueInvocation(BashTaskStartInvocation invocation) override
    {
        std::lock_guard lock(m_lock);
        m_invocations.push_back(std::move(invocation));
    }
    std::vector<BashTaskStartInvocation> invocations() const
    {
        std::lock_guard lock(m_lock);
        return m_invocations;
    }

private:
    mutable std::mutex m_lock;
    std::vector<BashTaskStartInvocation> m_invocations;
};

// The results one task's completion gets.
struct TaskRecord {
    QList<BashTaskExecutionResult> results;
};

// Starts the factory's task on `manager`, recording its results.
inline std::shared_ptr<BashTask> startRecorded(BashTaskFactory factory,
    const std::shared_ptr<BashTasksManager>& manager, const std::shared_ptr<TaskRecord>& record)
{
    factory.completion = [record](const BashTaskExecutionResult& result) { record->results.append(result); };
    std::shared_ptr<BashTask> task = factory.makeTask(manager);
    manager->startTask(task);
    return task;
}

// Waits until the manager has let go of every task.
inline bool waitForIdle(const BashTasksManager& manager, int milliseconds = 10000)
{
    return QTest::qWaitFor([&] { return manager.runningTaskCount() == 0; }, milliseconds);
}
