#pragma once

#include <cstdint>
#include <vector>

class FileSystemItem;

// One thing a walker found, on its way to the main thread, which alone links items and
// changes totals.
struct WalkRecord {
    enum class Kind : std::uint8_t {
        File, // link `item` (its size is `size`)
        Folder, // link `item`, a folder or package, still empty
        PackageBytes, // add `size` to the package `item`
    };
    FileSystemItem* item;
    std::int64_t size;
    Kind kind;
};

// Records in the order the walker made them: a folder always comes before what it holds.
using WalkBatch = std::vector<WalkRecord>;
