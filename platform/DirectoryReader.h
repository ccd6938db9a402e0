#pragma once

#include "platform/DirectoryEntry.h"
#include "platform/FolderListing.h"

#include <cstdint>

namespace platform {

// Reads one open folder with getdents64 (64 KiB at a time) and statx on each entry
// relative to the folder's descriptor (never following links, never triggering an
// automount). "." and ".." are skipped.
class DirectoryReader {
public:
    // Opens a folder for reading: O_RDONLY|O_DIRECTORY|O_CLOEXEC, and O_NOFOLLOW for
    // children, by their parent's descriptor or by full path. The folder a walk starts from
    // was chosen by its path: a link to a folder is followed there. Answer -1 and set
    // `error` to errno on failure.
    static int openFolder(const char* path, int& error);
    static int openChildFolder(int parentFd, const char* name, int& error);
    static int openChildFolderByPath(const char* path, int& error);
    static void closeFolder(int fd);

    // Does not take the descriptor: the caller closes it. Without `readFolderAttributes`
    // sub-folders that the file system types in its listing are not stat'ed (a walk that
    // needs no folder sizes saves one call per folder).
    explicit DirectoryReader(int folderFd, bool readFolderAttributes = true);
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;

    // The next entry, or false at the end of the folder or on a read error (error()).
    bool next(DirectoryEntry& entry);
    int error() const { return m_error; }
    std::uint64_t folderDevice() const { return m_folderDevice; }
    // The open folder itself is the root of a mount.
    bool folderIsMountRoot() const { return m_folderIsMountRoot; }

private:
    int m_fd;
    int m_error = 0;
    std::uint64_t m_folderDevice = 0;
    FolderListing m_listing;
    bool m_readFolderAttributes;
    bool m_folderIsMountRoot = false;
};

} // namespace platform
