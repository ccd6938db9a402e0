#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <vector>

// The collection's commands that the diagram's context menu and main-menu commands hand
// items to. The collection controller implements it; the diagram holds it weakly.
class DiagramCollectionActions {
public:
    virtual ~DiagramCollectionActions() = default;

    // Context menu: the remove, move and copy commands with the collection's own checks.
    virtual void performRemoveWithItems(const std::vector<ItemRef>& items) = 0;
    virtual void performMoveToFolderWithItems(const std::vector<ItemRef>& items) = 0;
    virtual void performCopyToFolderWithItems(const std::vector<ItemRef>& items) = 0;
    // Main menu: the same operations without the review step.
    virtual void doDeleteItemsToTrash(const std::vector<ItemRef>& items) = 0;
    virtual void doMoveFilesFromArray(const std::vector<ItemRef>& items) = 0;
    virtual void doCopyFilesToFolderForItems(const std::vector<ItemRef>& items) = 0;

protected:
    DiagramCollectionActions() = default;
};
