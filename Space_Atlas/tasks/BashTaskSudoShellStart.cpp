#include "Space_Atlas/tasks/BashTaskSudoShellStart.h"

#include "Space_Atlas/tasks/BashTasksManager.h"

void BashTaskSudoShellStart::startWithInvocation(BashTaskStartInvocation invocation)
{
    m_manager->elevate(std::move(invocation));
}
