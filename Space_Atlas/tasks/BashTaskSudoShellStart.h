#pragma once

#include "Space_Atlas/tasks/BashTaskStartBehaviour.h"

#include <memory>

class BashTasksManager;

// Runs an administrator script through the manager's elevator, one task after another behind
// one authentication.
class BashTaskSudoShellStart : public BashTaskStartBehaviour {
public:
    // The manager outlives its running tasks: a task leaves it only when it has finished.
    explicit BashTaskSudoShellStart(std::shared_ptr<BashTasksManager> manager)
        : m_manager(std::move(manager))
    {
    }

    void startWithInvocation(BashTaskStartInvocation invocation) override;

private:
    std::shared_ptr<BashTasksManager> m_manager;
};
