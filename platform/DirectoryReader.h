#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

enum class EntryType : std::uint8_t { Regular, Directory, Symlink, Other };

// One entry of a folder, as read in bulk. `name` points into the reader's buffer and
// stays valid until the next call of next().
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
    bool fill();

    int m_fd;
    int m_error = 0;
    std::uint64_t m_folderDevice = 0;
    // Left uninitialised: a folder of a few entries touches only the start of it.
    std::unique_ptr<char[]> m_buffer;
    bool m_readFolderAttributes;
    bool m_folderIsMountRoot = false;
    std::size_t m_used = 0;
    std::size_t m_offset = 0;
    bool m_end = false;
};

} // namespace platform
