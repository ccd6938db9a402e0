#include "platform/DirectoryReader.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#ifndef STATX_ATTR_MOUNT_ROOT
#define STATX_ATTR_MOUNT_ROOT 0x00002000
#endif

namespace platform {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr unsigned kStatxMask = STATX_TYPE | STATX_MODE | STATX_NLINK | STATX_INO | STATX_SIZE | STATX_BLOCKS
    | STATX_MTIME | STATX_ATIME | STATX_CTIME;

struct LinuxDirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

EntryType typeFromMode(unsigned mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG: return EntryType::Regular;
    case S_IFDIR: return EntryType::Directory;
    case S_IFLNK: return EntryType::Symlink;
    default: return EntryType::Other;
    }
}

EntryType typeFromDirent(unsigned char type)
{
    switch (type) {
    case DT_REG: return EntryType::Regular;
    case DT_DIR: return EntryType::Directory;
    case DT_LNK: return EntryType::Symlink;
    default: return EntryType::Other;
    }
}

void clearAttributes(DirectoryEntry& entry)
{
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

} // namespace

int DirectoryReader::openFolder(const char* path, int& error)
{
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    error = fd < 0 ? errno : 0;
    return fd;
}

int DirectoryReader::openChildFolder(int parentFd, const char* name, int& error)
{
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    error = fd < 0 ? errno : 0;
    return fd;
}

int DirectoryReader::openChildFolderByPath(const char* path, int& error)
{
    return openChildFolder(AT_FDCWD, path, error);
}

void DirectoryReader::closeFolder(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

DirectoryReader::DirectoryReader(int folderFd, bool readFolderAttributes)
    : m_fd(folderFd), m_buffer(new char[kBufferSize]), m_readFolderAttributes(readFolderAttributes)
{
    struct statx own;
    if (::statx(m_fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &own) == 0) {
        m_folderDevice = makedev(own.stx_dev_major, own.stx_dev_minor);
        m_folderIsMountRoot = (own.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0
            && (own.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    } else {
        m_error = errno;
    }
}

bool DirectoryReader::fill()
{
    const long read = ::syscall(SYS_getdents64, m_fd, m_buffer.get(), kBufferSize);
    if (read < 0) {
        m_error = errno;
        m_end = true;
        return false;
    }
    if (read == 0) {
        m_end = true;
        return false;
    }
    m_used = static_cast<std::size_t>(read);
    m_offset = 0;
    return true;
}

bool DirectoryReader::next(DirectoryEntry& entry)
{
    for (;;) {
        if (m_end)
            return false;
        if (m_offset >= m_used && !fill())
            return false;
        const auto* dirent = reinterpret_cast<const LinuxDirent64*>(m_buffer.get() + m_offset);
        m_offset += dirent->d_reclen;
        const char* name = dirent->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;

        // Field by field: assigning a zeroed temporary cost a store-forwarding stall per entry.
        clearAttributes(entry);
        entry.name = std::string_view(name, std::strlen(name));
        entry.inode = dirent->d_ino;
        entry.type = typeFromDirent(dirent->d_type);
        if (!m_readFolderAttributes && dirent->d_type == DT_DIR) {
            entry.attributesRead = false;
            return true;
        }

        struct statx sx; // the kernel fills all of it; zeroing 256 bytes per entry showed in profiles
        if (::statx(m_fd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_SYNC_AS_STAT, kStatxMask, &sx)
            != 0) {
            entry.statError = errno;
            return true;
        }
        entry.type = typeFromMode(sx.stx_mode);
        entry.mode = sx.stx_mode;
        entry.allocatedSize = static_cast<std::uint64_t>(sx.stx_blocks) * 512;
        entry.logicalSize = sx.stx_size;
        entry.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
        entry.inode = sx.stx_ino;
        entry.linkCount = sx.stx_nlink;
        entry.modificationTime = sx.stx_mtime.tv_sec;
        entry.accessTime = sx.stx_atime.tv_sec;
        entry.changeTime = sx.stx_ctime.tv_sec;
        const bool knowsMountRoot = (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0;
        entry.isMountRoot = (knowsMountRoot && (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0)
            || (m_folderDevice != 0 && entry.device != m_folderDevice);
        return true;
    }
}

} // namespace platform
