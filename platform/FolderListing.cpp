/*
 * Reads raw directory records a buffer at a time and walks them in place, without copying names.
 * The caller alternates: one fill, then next until it answers false, then fill again until that
 * fails too.
 */
#include "platform/FolderListing.h"

#include <cerrno>
#include <cstring>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::size_t kListingBufferSize = 64 * 1024;

struct LinuxDirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

} // namespace

FolderListing::FolderListing(int folderFd)
    : m_fd(folderFd)
    , m_buffer(new char[kListingBufferSize])
{
}

bool FolderListing::fill()
{
    // Reset before anything can fail, so that next finds nothing after an unsuccessful fill.
    m_used = 0;
    m_offset = 0;
    if (m_end)
        return false;
    const long read = ::syscall(SYS_getdents64, m_fd, m_buffer.get(), kListingBufferSize);
    if (read <= 0) {
        m_error = read < 0 ? errno : 0;
        // Errors end the listing as well: later fills return false without another system call.
        m_end = true;
        return false;
    }
    m_used = static_cast<std::size_t>(read);
    return true;
}

bool FolderListing::next(Name& name)
{
    while (m_offset < m_used) {
        const auto* dirent = reinterpret_cast<const LinuxDirent64*>(m_buffer.get() + m_offset);
        // Records vary in length. Stepping on before the dot test keeps `continue` from meeting
        // the same record again.
        m_offset += dirent->d_reclen;
        const char* bytes = dirent->d_name;
        if (bytes[0] == '.' && (bytes[1] == 0 || (bytes[1] == '.' && bytes[2] == 0)))
            continue;
        name.name = std::string_view(bytes, std::strlen(bytes));
        name.type = dirent->d_type;
        name.inode = dirent->d_ino;
        return true;
    }
    return false;
}

} // namespace platform
