#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

class FileSystemItem;
class FolderSystemItem;
class VolumeFolderProtocol;

// The bytes that come before an item on the diagram's turn: the sizes of the siblings before it
// and before each of its ancestors, up to the root (RadialLevels::getPrevSizesOfItem). Asked
// for many items of the same folders (a selection of every file of a large folder), each
// folder's children are summed once instead of once per item.
class PrecedingSizes {
public:
    explicit PrecedingSizes(const VolumeFolderProtocol* top);

    std::int64_t of(const FileSystemItem& item);

private:
    std::int64_t beforeInParent(const FileSystemItem& item, const FolderSystemItem& parent);

    // The sizes of the siblings before each child of one folder, in the children's order.
    // A selection comes in row order, which is the children's order: each lookup tries the
    // child after the last one found first, and only an item out of that order searches the
    // children by address (one block for a folder of any size, searched by halves).
    struct Before {
        std::span<FileSystemItem* const> children;
        std::vector<std::int64_t> sums;
        std::size_t next = 0;
        std::vector<std::pair<const FileSystemItem*, std::size_t>> byAddress;
    };

    const VolumeFolderProtocol* m_top;
    // Every folder asked about so far.
    std::unordered_map<const FolderSystemItem*, Before> m_folders;
};
