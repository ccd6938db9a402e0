/*
 * Answers ancestry questions by walking parent links from the item's parent to the root, so an
 * item is never its own ancestor and the cost grows with depth.
 */
#include "Space_Atlas/scan/ItemAncestry.h"

#include "Space_Atlas/scan/FolderSystemItem.h"

bool ItemAncestry::isMyParent(const FileSystemItem& item, const FolderSystemItem* folder)
{
    if (!folder)
        return false;
    for (const FolderSystemItem* above = item.getParent(); above; above = above->FileSystemItem::getParent()) {
        if (above == folder)
            return true;
    }
    return false;
}

int ItemAncestry::getLevel(const FileSystemItem& item)
{
    int level = 0;
    for (const FolderSystemItem* above = item.getParent(); above; above = above->FileSystemItem::getParent())
        ++level;
    return level;
}

// For an item in B, itself in A, asking about A passes B at 1 and answers 2. A null folder matches
// nothing.
int ItemAncestry::calcLevelsToParent(const FileSystemItem& item, const FolderSystemItem* folder)
{
    int levels = 1;
    for (const FolderSystemItem* above = item.getParent(); above;
         above = above->FileSystemItem::getParent(), ++levels) {
        if (above == folder)
            return levels;
    }
    return -1000;
}
