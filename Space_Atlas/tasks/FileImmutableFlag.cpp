/*
 * Reads the attribute flags of a file or folder through an ioctl, which needs an open descriptor,
 * so the item is checked by lstat before opening and by fstat after.
 */
#include "Space_Atlas/tasks/FileImmutableFlag.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileImmutableFlag {

std::optional<bool> isImmutable(const QByteArray& bytes)
{
    struct stat before { };
    if (::lstat(bytes.constData(), &before) != 0 || !(S_ISREG(before.st_mode) || S_ISDIR(before.st_mode)))
        return std::nullopt;
    // Without O_NONBLOCK, a FIFO put in place after the lstat could block the open.
    const int fd = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // The same item as the one looked at: nothing was swapped in between.
    struct stat opened { };
    int flags = 0;
    std::optional<bool> immutable;
    if (::fstat(fd, &opened) == 0 && opened.st_dev == before.st_dev && opened.st_ino == before.st_ino
        && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0)
        immutable = (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
    ::close(fd);
    return immutable;
}

} // namespace FileImmutableFlag
