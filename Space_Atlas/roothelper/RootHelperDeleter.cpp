#include "Space_Atlas/roothelper/RootHelperDeleter.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Clears the flags that keep an entry from being removed; only regular files and folders are
// opened for that, never devices or pipes.
void rootHelperDeleterUnlock(int folder, const char* name, mode_t mode)
{
    if (!S_ISREG(mode) && !S_ISDIR(mode))
        return;
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL))) {
        flags &= ~(FS_IMMUTABLE_FL | FS_APPEND_FL);
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
}

int rootHelperDeleterRemoveTree(int folder, const char* name, dev_t device)
{
    const int fd = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat status;
    if (::fstat(fd, &status) != 0 || status.st_dev != device) {
        ::close(fd);
        return EBUSY;
    }
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    int firstError = 0;
    while (dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat child;
        int error = 0;
        if (::fstatat(fd, entry->d_name, &child, AT_SYMLINK_NOFOLLOW) != 0)
            error = errno;
        else if (S_ISDIR(child.st_mode))
            error = rootHelperDeleterRemoveTree(fd, entry->d_name, device);
        else if (::unlinkat(fd, entry->d_name, 0) != 0)
            error = errno;
        if (error && !firstError)
            firstError = error;
    }
    ::closedir(listing);
    if (::unlinkat(folder, name, AT_REMOVEDIR) != 0 && !firstError)
        firstError = errno;
    return firstError;
}

} // namespace

int RootHelperDeleter::remove(const RootHelperPath& item) const
{
    const int parent = item.openParent();
    if (parent < 0)
        return -parent;
    const char* name = item.name().c_str();
    struct stat status;
    int error = 0;
    if (::fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        error = errno;
    } else {
        // The parent descriptor is O_PATH; its flags are read through a descriptor of its own.
        const int folder = RootHelperPath::openNoSymlinks(AT_FDCWD, item.parent(), O_RDONLY | O_DIRECTORY);
        if (folder >= 0) {
            rootHelperDeleterUnlock(folder, ".", S_IFDIR);
            ::close(folder);
        }
        rootHelperDeleterUnlock(parent, name, status.st_mode);
        if (S_ISDIR(status.st_mode))
            error = rootHelperDeleterRemoveTree(parent, name, status.st_dev);
        else if (::unlinkat(parent, name, 0) != 0)
            error = errno;
    }
    ::close(parent);
    return error;
}
