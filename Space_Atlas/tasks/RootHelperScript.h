#pragma once

#include "Space_Atlas/tasks/RootHelperRequest.h"

// A script whose work the root helper can do without its shell text: the root shell runs
// only such scripts, as the request they stand for.
class RootHelperScript {
public:
    virtual ~RootHelperScript() = default;
    virtual RootHelperRequest rootHelperRequest() const = 0;
};
