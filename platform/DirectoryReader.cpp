/*
 * Takes one name per next() call from the listing, refilling its buffer when it runs out, and
 * completes the entry with a statx relative to the folder's descriptor. The constructor reads the
 * folder's own device first because every applied answer needs it.
 */
#include "platform/DirectoryReader.h"

#include "platform/StatxAttributes.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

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
    // With AT_FDCWD a relative path starts at the working directory; O_NOFOLLOW refuses a link
    // only in the last component.
    return openChildFolder(AT_FDCWD, path, error);
}

void DirectoryReader::closeFolder(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

DirectoryReader::DirectoryReader(int folderFd, bool readFolderAttributes)
    : m_fd(folderFd)
    , m_listing(folderFd)
    , m_readFolderAttributes(readFolderAttributes)
{
    if (!StatxAttributes::readFolder(m_fd, m_folderDevice, m_folderIsMountRoot))
        m_error = errno;
}

bool DirectoryReader::next(DirectoryEntry& entry)
{
    FolderListing::Name listed;
    // A loop, because a freshly filled buffer may still yield no name.
    while (!m_listing.next(listed)) {
        if (!m_listing.fill()) {
            if (m_listing.error())
                m_error = m_listing.error();
            return false;
        }
    }
    StatxAttributes::startEntry(listed, entry);
    if (!m_readFolderAttributes && listed.type == DT_DIR) {
        entry.attributesRead = false;
        return true;
    }
    struct statx answer; // the kernel fills all of it; zeroing 256 bytes per entry showed in profiles
    if (::statx(m_fd, listed.name.data(), StatxAttributes::flags, StatxAttributes::mask, &answer) != 0) {
        // The failure stays with this entry and the result is still true, so a file deleted since
        // it was listed does not end the folder.
        entry.statError = errno;
        return true;
    }
    StatxAttributes::apply(answer, m_folderDevice, entry);
    return true;
}

} // namespace platform
