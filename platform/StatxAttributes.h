#pragma once

#include "platform/DirectoryEntry.h"
#include "platform/FolderListing.h"

#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

// What a folder read asks statx for each entry, and how the answer becomes an entry: the
// same whether the calls are made one at a time or many in flight.
class StatxAttributes {
public:
    // Never following a link, never triggering an automount.
    static constexpr int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_SYNC_AS_STAT;
    static constexpr unsigned mask = STATX_TYPE | STATX_MODE | STATX_NLINK | STATX_INO | STATX_SIZE
        | STATX_BLOCKS | STATX_MTIME | STATX_ATIME | STATX_CTIME;

    // The entry with its name and listed type only, attributes cleared.
    static void startEntry(const FolderListing::Name& listed, DirectoryEntry& entry);
    // Takes the answer into `entry`; `folderDevice` is the listing folder's device (0: unknown).
    static void apply(const struct statx& answer, std::uint64_t folderDevice, DirectoryEntry& entry);
    // The open folder's device and whether it is the root of a mount; false with errno on failure.
    static bool readFolder(int folderFd, std::uint64_t& device, bool& isMountRoot);
};

} // namespace platform
