#pragma once

#include "Space_Atlas/roothelper/RootHelperPath.h"
#include "Space_Atlas/roothelper/RootHelperPlaces.h"

// Deletes items for good: clears the immutable and append-only flags of the item and of its folder
// (which would block the removal), then removes the item, a folder with everything in it, without
// recursion (a tree of any depth); the folder gets its flags back afterwards, and so does an item
// that could not be removed. What the places refuse is never
// touched; nothing below the item is reached through a symbolic link, and an item with another
// file system mounted anywhere below it is refused whole (EBUSY) before anything goes.
class RootHelperDeleter {
public:
    // 0 or the errno of the first failure; what could be removed is gone.
    int remove(const RootHelperPath& item, const RootHelperPlaces& places) const;
};
