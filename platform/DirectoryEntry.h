#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

enum class EntryType : std::uint8_t { Regular, Directory, Symlink, Other };

// One entry of a folder, as read in bulk. `name` points into the reader's buffer and
// stays valid until the reader's next call.
struct DirectoryEntry {
    std::string_view name; // raw bytes, not necessarily UTF-8
    EntryType type = EntryType::Other;
    std::uint64_t allocatedSize = 0; // stx_blocks * 512
    std::uint64_t logicalSize = 0;
    std::uint64_t device = 0; // makedev(stx_dev_major, stx_dev_minor)
    std::uint64_t inode = 0;
    std::uint32_t linkCount = 0;
    std::uint32_t mode = 0;
    std::int64_t modificationTime = 0; // seconds since the epoch
    std::int64_t accessTime = 0;
    std::int64_t changeTime = 0;
    bool isMountRoot = false; // a mount root, or on another device than its folder
    int statError = 0; // errno of the attribute read; 0 when the sizes are valid
    // False for a folder whose attributes the reader was asked to skip: only the name and
    // the type are known.
    bool attributesRead = true;
};

} // namespace platform
