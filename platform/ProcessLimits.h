#pragma once

namespace platform {

// Raises the soft limit of open file descriptors to the hard limit.
// Returns the soft limit in force afterwards.
long raiseOpenFileLimit();

} // namespace platform
