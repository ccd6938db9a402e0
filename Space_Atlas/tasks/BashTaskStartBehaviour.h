#pragma once

#include "Space_Atlas/tasks/BashTaskStartInvocation.h"

// How a task's script is run: as the user in a child process, or with administrator rights.
class BashTaskStartBehaviour {
public:
    virtual ~BashTaskStartBehaviour() = default;
    // Main thread.
    virtual void startWithInvocation(BashTaskStartInvocation invocation) = 0;
};
