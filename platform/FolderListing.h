#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {

// The names of one open folder, read with getdents64 one buffer (64 KiB) at a time. "." and
// ".." are left out. Names point into the buffer: they stay valid until the next fill().
class FolderListing {
public:
    struct Name {
        std::string_view name; // raw bytes, not necessarily UTF-8
        unsigned char type = 0; // the d_type the file system lists (DT_UNKNOWN when it does not know)
        std::uint64_t inode = 0;
    };

    // Does not take the descriptor: the caller closes it.
    explicit FolderListing(int folderFd);
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    // Reads the next buffer; false at the end of the folder or on a read error (error()).
    bool fill();
    // The next name of the buffer read last; false when it is used up.
    bool next(Name& name);
    bool ended() const { return m_end; }
    int error() const { return m_error; }

private:
    int m_fd;
    int m_error = 0;
    // Left uninitialised: a folder of a few entries touches only the start of it.
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_used = 0;
    std::size_t m_offset = 0;
    bool m_end = false;
};

} // namespace platform
