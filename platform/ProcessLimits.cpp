/*
 * Lifts the soft descriptor limit to the hard one and reads it back, since the raise may be
 * refused; -1 means the limit could not be read at first.
 */
#include "platform/ProcessLimits.h"

#include <sys/resource.h>

namespace platform {

long raiseOpenFileLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return -1;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    return static_cast<long>(limit.rlim_cur);
}

} // namespace platform
