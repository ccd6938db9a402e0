/*
 * Passes the whole invocation on to the elevator and keeps nothing of it.
 */
#include "Space_Atlas/tasks/BashTaskSudoShellStart.h"

#include "Space_Atlas/tasks/BashTasksManager.h"

void BashTaskSudoShellStart::startWithInvocation(BashTaskStartInvocation invocation)
{
    BashTasksManager::elevate(m_manager, std::move(invocation));
}
