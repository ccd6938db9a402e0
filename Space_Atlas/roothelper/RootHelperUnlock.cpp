/*
 * Clears the blocking inode flags on construction and keeps the original set for restore(). The
 * destructor only closes the descriptor, so a caller who wants the flags back must call restore()
 * first.
 */
#include "Space_Atlas/roothelper/RootHelperUnlock.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

RootHelperUnlock::RootHelperUnlock(int fd, mode_t mode, const struct statx* expected)
    : m_fd(fd)
{
    struct stat opened;
    // On a mismatch `m_cleared` stays false, so restore() does nothing, while the descriptor is
    // still closed at the end.
    if (m_fd >= 0 && expected
        && (::fstat(m_fd, &opened) != 0
            || opened.st_dev != ::makedev(expected->stx_dev_major, expected->stx_dev_minor)
            || opened.st_ino != expected->stx_ino))
        return;
    if (m_fd >= 0 && (S_ISREG(mode) || S_ISDIR(mode)) && ::ioctl(m_fd, FS_IOC_GETFLAGS, &m_flags) == 0
        && (m_flags & (FS_IMMUTABLE_FL | FS_APPEND_FL))) {
        int cleared = m_flags & ~(FS_IMMUTABLE_FL | FS_APPEND_FL);
        m_cleared = ::ioctl(m_fd, FS_IOC_SETFLAGS, &cleared) == 0;
    }
}

RootHelperUnlock::~RootHelperUnlock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int RootHelperUnlock::openFolder(int parent)
{
    // The flags are read and set through a descriptor of its own: an O_PATH one takes no ioctl.
    return ::openat(parent, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int RootHelperUnlock::openEntry(int parent, const char* name, mode_t mode)
{
    if (!S_ISREG(mode) && !S_ISDIR(mode))
        return -1;
    // O_NONBLOCK keeps the open from hanging if the name shows a FIFO by now.
    return ::openat(parent, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

void RootHelperUnlock::restore()
{
    if (m_cleared)
        ::ioctl(m_fd, FS_IOC_SETFLAGS, &m_flags);
    // A second call then does nothing.
    m_cleared = false;
}
