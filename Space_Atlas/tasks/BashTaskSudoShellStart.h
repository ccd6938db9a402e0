#pragma once

#include "Space_Atlas/tasks/BashTaskStartBehaviour.h"

#include <memory>

class BashTasksManager;

// Runs an administrator script through the manager's elevator, one task after another behind
// one authentication.
class BashTaskSudoShellStart : public BashTaskStartBehaviour {
public:
    // Held weakly: the manager's elevator may keep invocations, which hold their tasks.
    explicit BashTaskSudoShellStart(std::weak_ptr<BashTasksManager> manager)
        : m_manager(std::move(manager))
    {
    }

    void startWithInvocation(BashTaskStartInvocation invocation) override;

private:
    std::weak_ptr<BashTasksManager> m_manager;
};
