/*
 * Builds a DirectoryEntry in two steps: startEntry() takes what the folder listing knows and
 * clears the rest, then apply() overwrites that with the statx answer. The functions work only on
 * their arguments and keep no state between calls.
 */
#include "platform/StatxAttributes.h"

#include <dirent.h>
#include <sys/sysmacros.h>

#ifndef STATX_ATTR_MOUNT_ROOT
#define STATX_ATTR_MOUNT_ROOT 0x00002000
#endif

namespace platform {

namespace {

EntryType typeFromMode(unsigned mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG: return EntryType::Regular;
    case S_IFDIR: return EntryType::Directory;
    case S_IFLNK: return EntryType::Symlink;
    default: return EntryType::Other;
    }
}

// A file system may list DT_UNKNOWN, which becomes Other here until apply() sets the type from the
// mode.
EntryType typeFromDirent(unsigned char type)
{
    switch (type) {
    case DT_REG: return EntryType::Regular;
    case DT_DIR: return EntryType::Directory;
    case DT_LNK: return EntryType::Symlink;
    default: return EntryType::Other;
    }
}

bool isMountRootAnswer(const struct statx& answer)
{
    // The mask says whether the attribute is reported at all; without it a clear bit would prove
    // nothing.
    return (answer.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0
        && (answer.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
}

} // namespace

void StatxAttributes::startEntry(const FolderListing::Name& listed, DirectoryEntry& entry)
{
    // Field by field: assigning a zeroed temporary cost a store-forwarding stall per entry.
    entry.name = listed.name;
    entry.type = typeFromDirent(listed.type);
    entry.inode = listed.inode;
    entry.allocatedSize = 0;
    entry.logicalSize = 0;
    entry.device = 0;
    entry.linkCount = 0;
    entry.mode = 0;
    entry.modificationTime = 0;
    entry.accessTime = 0;
    entry.changeTime = 0;
    entry.isMountRoot = false;
    entry.statError = 0;
    entry.attributesRead = true;
}

void StatxAttributes::apply(const struct statx& answer, std::uint64_t folderDevice, DirectoryEntry& entry)
{
    entry.type = typeFromMode(answer.stx_mode);
    entry.mode = answer.stx_mode;
    // stx_blocks counts 512-byte units whatever the file system's block size: 8 blocks give 4096
    // bytes.
    entry.allocatedSize = static_cast<std::uint64_t>(answer.stx_blocks) * 512;
    entry.logicalSize = answer.stx_size;
    entry.device = makedev(answer.stx_dev_major, answer.stx_dev_minor);
    entry.inode = answer.stx_ino;
    entry.linkCount = answer.stx_nlink;
    entry.modificationTime = answer.stx_mtime.tv_sec;
    entry.accessTime = answer.stx_atime.tv_sec;
    entry.changeTime = answer.stx_ctime.tv_sec;
    // The device comparison helps where the attribute is not reported. A bind mount from the same
    // device shows only in the attribute.
    entry.isMountRoot = isMountRootAnswer(answer) || (folderDevice != 0 && entry.device != folderDevice);
}

bool StatxAttributes::readFolder(int folderFd, std::uint64_t& device, bool& isMountRoot)
{
    struct statx own;
    // The empty path with AT_EMPTY_PATH asks about the descriptor itself. On failure both outputs
    // stay untouched.
    if (::statx(folderFd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &own) != 0)
        return false;
    device = makedev(own.stx_dev_major, own.stx_dev_minor);
    isMountRoot = isMountRootAnswer(own);
    return true;
}

} // namespace platform
