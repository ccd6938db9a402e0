#pragma once

class FolderSystemItem;

// Sorts every folder of a finished tree by size, as sortChildrenBySize does, spreading the
// folders over several threads. The caller waits, so nothing else touches the tree meanwhile.
class TreeSorter {
public:
    // `threads` 0: one per processor, at most 8.
    static void sortChildrenBySize(FolderSystemItem* root, int threads = 0);
};
