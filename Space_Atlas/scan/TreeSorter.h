#pragma once

#include <vector>

class FileSystemItem;
class FolderSystemItem;

// The order of a folder's children: biggest first, equal sizes by name (numbers by value),
// unscanned and inaccessible space last. Sorts a finished tree, on several threads when it
// is big (the caller waits, so nothing else touches the tree meanwhile), and keeps the order
// when an item joins a sorted folder.
class TreeSorter {
public:
    TreeSorter() = delete;

    // Every folder below `root`; `threads` 0: one per processor, at most 8.
    static void sortChildrenBySize(FolderSystemItem* root, int threads = 0);
    // The same order, depth first on this thread.
    static void sortWholeTree(FolderSystemItem& root);
    // The folder's own children only (each folder by one thread).
    static void sortOwnChildrenBySize(FolderSystemItem& folder);
    // Adds `child` to a sorted folder at its place.
    static void insertChildSorting(FolderSystemItem& folder, FileSystemItem* child);

private:
    struct SortKey;
    static void sortChildren(FolderSystemItem& folder, std::vector<SortKey>& scratch, bool recursive);
};
