#pragma once

#include "Space_Atlas/tasks/BashTaskExecutionResult.h"

#include <functional>
#include <memory>
#include <optional>

class BashScript;
class BashTask;
class BashTasksManager;

// Describes one shell job; startTask() runs it. The outcome comes only through `completion`.
struct BashTaskFactory {
    explicit BashTaskFactory(std::shared_ptr<const BashScript> bashScript)
        : bashScript(std::move(bashScript))
    {
    }

    std::shared_ptr<const BashScript> bashScript;
    // Called once, on the main thread.
    std::function<void(const BashTaskExecutionResult&)> completion;
    // Seconds; honoured only by the child-process start.
    std::optional<double> timeout;
    // Runs an administrator script through the child-process start, whose elevation goes to
    // the same elevator, instead of the elevator's queue.
    bool forceAppleScriptStart = false;

    // Makes the task and starts it on the shared manager; on any thread.
    void startTask() const;
    void startTask(const std::shared_ptr<BashTasksManager>& manager) const;
    // The task with its start behaviour, not started yet.
    std::shared_ptr<BashTask> makeTask(const std::shared_ptr<BashTasksManager>& manager) const;
    // True when the script goes to the elevator's queue rather than the child-process start.
    bool usesSudoShellStart() const;
};
