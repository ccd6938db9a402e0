#pragma once

#include "Space_Atlas/roothelper/RootHelperPath.h"

// Deletes items for good: clears the immutable and append-only flags of the item and of its
// folder (which would block the removal), then removes the item, a folder with everything in
// it. Nothing below the item is reached through a symbolic link, and the removal stays on the
// item's file system: a mount inside a folder is left alone, and that folder then fails with
// EBUSY.
class RootHelperDeleter {
public:
    // 0 or the errno of the first failure; what could be removed is gone.
    int remove(const RootHelperPath& item) const;
};
