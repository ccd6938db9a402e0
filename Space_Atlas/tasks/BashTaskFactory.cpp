/*
 * Turns a job description into a task with a matching start behaviour and passes it to a manager,
 * which starts it. The task takes its own copies of the script pointer, completion and time-out,
 * so the factory need not outlive the call.
 */
#include "Space_Atlas/tasks/BashTaskFactory.h"

#include "Space_Atlas/tasks/BashScript.h"
#include "Space_Atlas/tasks/BashTask.h"
#include "Space_Atlas/tasks/BashTaskAppleScriptStart.h"
#include "Space_Atlas/tasks/BashTaskSudoShellStart.h"
#include "Space_Atlas/tasks/BashTasksManager.h"

void BashTaskFactory::startTask() const
{
    startTask(BashTasksManager::shared());
}

void BashTaskFactory::startTask(const std::shared_ptr<BashTasksManager>& manager) const
{
    manager->startTask(makeTask(manager));
}

std::shared_ptr<BashTask> BashTaskFactory::makeTask(const std::shared_ptr<BashTasksManager>& manager) const
{
    std::unique_ptr<BashTaskStartBehaviour> behaviour;
    if (usesSudoShellStart())
        behaviour = std::make_unique<BashTaskSudoShellStart>(manager);
    else
        behaviour = std::make_unique<BashTaskAppleScriptStart>(manager);
    return BashTask::make(*this, std::move(behaviour));
}

bool BashTaskFactory::usesSudoShellStart() const
{
    // An administrator script gives false when forceAppleScriptStart is set; a script without that
    // need gives false whatever the flag.
    return !forceAppleScriptStart && bashScript->requireAdminPrivileges();
}
