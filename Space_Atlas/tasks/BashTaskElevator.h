#pragma once

#include "Space_Atlas/tasks/BashTaskStartInvocation.h"

// Runs the tasks whose scripts need administrator rights (the root helper, behind one
// authentication prompt). Installed on the task manager with BashTasksManager::setElevator;
// without one such tasks end with taskPerformed false and an error. Both start behaviours hand
// administrator scripts here: the elevator's queue, and the child-process start when the caller
// forces it.
class BashTaskElevator {
public:
    virtual ~BashTaskElevator() = default;

    // Takes over the task, on the main thread. It reports exactly once through the invocation's
    // resultHandler and then calls its executionCompletion, which removes the task's folder
    // (both from any thread). The invocation carries the script object beside the path of its
    // written text, so an elevator can run the requests it knows without the shell text and end
    // any other (a script it does not know) with taskPerformed false and an error.
    virtual void enqueueInvocation(BashTaskStartInvocation invocation) = 0;
};
