#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QByteArray>

// Finding items of a tree by their full path (bytes), component by component from a folder
// down; hidden placeholders never match and packages are not looked into.
class TreePathLookup {
public:
    TreePathLookup() = delete;

    // The item at `path`; null outside `root` and inside a package.
    static FileSystemItem* getItemByFilePath(FolderSystemItem& root, const QByteArray& path);
    // The folder at `path`, creating missing folders (size 0, time code 1) below `root`.
    static FolderSystemItem* getFolderItemByFolderPath(FolderSystemItem& root, const QByteArray& path);
    static FolderSystemItem* createFolderItemByComponents(
        FolderSystemItem& root, const PathComponentList& components, std::size_t offset);
    // The deepest folder already in the tree on the way from `root` to `path`: `root` when no
    // child matches; null when `path` is neither `root` nor below it. Makes nothing; stops at a
    // file or a package.
    static FolderSystemItem* getDeepestFolderItemOnPath(FolderSystemItem& root, const QByteArray& path);

private:
    // One step: whether the search below `item` is decided (with `resItem` the result).
    static bool findItemByPathComponents(
        FileSystemItem& item, const PathComponentList& components, std::size_t offset, FileSystemItem*& resItem);
    static bool findFolderItemByPathComponents(
        FileSystemItem& item, const PathComponentList& components, std::size_t offset, FileSystemItem*& resItem);
};
