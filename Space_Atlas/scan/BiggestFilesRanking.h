#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

// Keeps a biggest-files list (BiggestFilesArray) in descending size, at most maxBiggestFiles
// entries. Special, hidden and half-drawn cut items never enter it. Main thread only.
class BiggestFilesRanking {
public:
    BiggestFilesRanking() = delete;

    // Inserts the item by its own size; false when it has no place in the list.
    static bool insert2BiggestFilesArray(FileSystemItem& item, BiggestFilesArray& array);
    // As insert2BiggestFilesArray, but an item already listed only moves up to its place.
    static bool insert2BiggestFilesArrayWithCheck_Added(FileSystemItem& item, BiggestFilesArray& array);
    // Offers every file and package below a folder (a file offers nothing).
    static void fillBiggestFilesArray(FileSystemItem& item, BiggestFilesArray& array);
};
