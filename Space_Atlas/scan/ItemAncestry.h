#pragma once

class FileSystemItem;
class FolderSystemItem;

// Where an item stands among its ancestors, following the parent links up.
class ItemAncestry {
public:
    ItemAncestry() = delete;

    // Whether `folder` is one of the item's ancestors (false for null).
    static bool isMyParent(const FileSystemItem& item, const FolderSystemItem* folder);
    // Depth below the root of the tree (0 for the root).
    static int getLevel(const FileSystemItem& item);
    // 1 when `folder` is the parent, one more per level above; -1000 when it is no ancestor.
    static int calcLevelsToParent(const FileSystemItem& item, const FolderSystemItem* folder);
};
