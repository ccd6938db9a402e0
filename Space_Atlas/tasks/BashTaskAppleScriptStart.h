#pragma once

#include "Space_Atlas/tasks/BashTaskStartBehaviour.h"
#include "Space_Atlas/tasks/ChildProcess.h"

#include <QtGlobal>

#include <memory>
#include <optional>

class BashTasksManager;

// Runs a task's script as a child process of the user and watches it every 0.5 s through its
// handle. The time-out reports once and leaves the process running; when the process is gone
// its output is read for error blocks on the background queue, and the execution ends there.
// A script that needs administrator rights goes to the manager's elevator instead.
class BashTaskAppleScriptStart : public BashTaskStartBehaviour {
public:
    static constexpr int pollIntervalMilliseconds = 500;

    // Held weakly: the manager's elevator may keep invocations, which hold their tasks.
    explicit BashTaskAppleScriptStart(std::weak_ptr<BashTasksManager> manager)
        : m_manager(std::move(manager))
    {
    }

    void startWithInvocation(BashTaskStartInvocation invocation) override;

private:
    struct Run;
    static void handleScriptReply(
        const std::shared_ptr<Run>& run, bool success, std::shared_ptr<ChildProcess> child);
    static void pollProcess(const std::shared_ptr<Run>& run);
    static void finishWithOutput(const std::shared_ptr<Run>& run);
    static void deliverResult(const std::shared_ptr<Run>& run, const BashTaskExecutionResult& result);

    std::weak_ptr<BashTasksManager> m_manager;
};
