#pragma once

#include <cstdint>
#include <vector>

class FileSystemItem;
class FolderSystemItem;

// What one walker found, on its way to the main thread, which alone links items and
// changes totals. `items` are in the order the walker made them, so a folder always comes
// before what it holds: files (their size is their own) and folders or packages, still
// empty. `packageBytes` add the sizes of files found inside packages that are already made.
// `mountPoints` are folders already made that turned out to be mount points when opened:
// they leave the tree again, as if never listed.
struct WalkBatch {
    struct PackageBytes {
        FolderSystemItem* package;
        std::int64_t bytes;
    };

    std::vector<FileSystemItem*> items;
    std::vector<PackageBytes> packageBytes;
    std::vector<FolderSystemItem*> mountPoints;

    bool empty() const { return items.empty() && packageBytes.empty() && mountPoints.empty(); }
    std::size_t size() const { return items.size() + packageBytes.size() + mountPoints.size(); }
};
