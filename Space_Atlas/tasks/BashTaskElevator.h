#pragma once

#include "Space_Atlas/tasks/BashTaskStartInvocation.h"

// Runs the tasks whose scripts need administrator rights (the root helper, behind one
// authentication prompt). Installed on the task manager; without one such tasks fail.
class BashTaskElevator {
public:
    virtual ~BashTaskElevator() = default;

    // Takes over the task: reports exactly once through the invocation's resultHandler, then
    // calls its executionCompletion, from any thread. Requests it cannot run with administrator
    // rights (a script it does not know) end with taskPerformed false and an error. Called on
    // any thread.
    virtual void enqueueInvocation(BashTaskStartInvocation invocation) = 0;
};
