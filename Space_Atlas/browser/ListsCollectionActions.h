#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <vector>

// What the browsing lists and their context menu ask the collection of selected items to do.
// The collection controller implements it; the lists hold it weakly. The file operations
// start through the collection, which decides whether the user reviews them first: a list
// never removes, moves or copies anything itself.
class ListsCollectionActions {
public:
    virtual ~ListsCollectionActions() = default;

    virtual void addItemsToCollection(const std::vector<ItemRef>& items) = 0;
    virtual void removeFromCollectionItems(const std::vector<ItemRef>& items) = 0;
    virtual void doDeleteItemsToTrash(const std::vector<ItemRef>& items) = 0;
    virtual void doMoveFilesFromArray(const std::vector<ItemRef>& items) = 0;
    virtual void doCopyFilesToFolderForItems(const std::vector<ItemRef>& items) = 0;
    // A drag of items out of a list began (true) or ended (false).
    virtual void setIsDragging(bool dragging) = 0;

protected:
    ListsCollectionActions() = default;
};
