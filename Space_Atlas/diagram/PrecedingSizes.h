#pragma once

#include <cstdint>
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

    // The sizes of the siblings before each child of one folder, in the order of the children's
    // addresses (one block for a folder of any size, searched by halves).
    using Before = std::vector<std::pair<const FileSystemItem*, std::int64_t>>;

    const VolumeFolderProtocol* m_top;
    // Every folder asked about so far.
    std::unordered_map<const FolderSystemItem*, Before> m_folders;
};
