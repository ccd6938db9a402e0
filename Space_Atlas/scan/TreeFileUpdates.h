#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QByteArrayList>
#include <QUrl>

#include <vector>

class CopiedFileItem;

// The tree after file operations: removed items become cut items the diagram shrinks, copies
// arrive as cut items it grows; the result arrays receive the cut items. Main thread only.
class TreeFileUpdates {
public:
    TreeFileUpdates() = delete;

    // Puts a cut item in place of each listed item below `root`; false when none was found.
    static bool updateRemovingItemsByPaths(
        FolderSystemItem& root, const QByteArrayList& paths, std::vector<ItemRef>& resItems);
    // Adds copies of the items to the folder at `toFolder` below `root` (made when missing);
    // false for a folder that is no local path, lies outside `root` or is a file.
    static bool addFileItems(FolderSystemItem& root, const std::vector<CopiedFileItem>& items, const QUrl& toFolder,
        std::vector<ItemRef>& resItems);
    // Adds copies of the items to `folder` itself, in size order when it is sorted.
    static bool addFileItems(
        FolderSystemItem& folder, const std::vector<CopiedFileItem>& items, std::vector<ItemRef>& resItems);
};
