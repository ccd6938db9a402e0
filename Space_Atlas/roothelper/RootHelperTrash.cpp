#include "Space_Atlas/roothelper/RootHelperTrash.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor when it goes out of scope.
struct RootHelperTrashFd {
    int fd;
    explicit RootHelperTrashFd(int value)
        : fd(value)
    {
    }
    ~RootHelperTrashFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    RootHelperTrashFd(const RootHelperTrashFd&) = delete;
    RootHelperTrashFd& operator=(const RootHelperTrashFd&) = delete;
};

std::string rootHelperTrashEscaped(const std::string& path)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string result;
    for (const unsigned char c : path) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-'
            || c == '_' || c == '.' || c == '~') {
            result += char(c);
        } else {
            result += '%';
            result += digits[c >> 4];
            result += digits[c & 0xF];
        }
    }
    return result;
}

// The name in the trash for the n-th try: the name itself, then "a 1.txt", "a 2.txt"; a
// folder, or a name without an extension, gets the number at its end.
std::string rootHelperTrashCandidate(const std::string& name, bool folder, int number)
{
    if (number == 0)
        return name;
    const size_t dot = name.rfind('.');
    if (folder || dot == std::string::npos || dot == 0)
        return name + ' ' + std::to_string(number);
    return name.substr(0, dot) + ' ' + std::to_string(number) + name.substr(dot);
}

bool rootHelperTrashWriteAll(int fd, const std::string& text)
{
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += size_t(n);
    }
    return true;
}

// Clears the flags that keep an entry from being renamed (immutable, append-only) for the
// move; restore() puts them back. Only regular files and folders are opened for that: a
// device is never opened.
class RootHelperTrashUnlock {
public:
    // `expected`: the entry looked at before; another file found at its name stays untouched.
    RootHelperTrashUnlock(int fd, mode_t mode, const struct stat* expected = nullptr)
        : m_fd(fd)
    {
        struct stat opened;
        if (m_fd >= 0 && expected
            && (::fstat(m_fd, &opened) != 0 || opened.st_dev != expected->st_dev
                || opened.st_ino != expected->st_ino))
            return;
        if (m_fd >= 0 && (S_ISREG(mode) || S_ISDIR(mode)) && ::ioctl(m_fd, FS_IOC_GETFLAGS, &m_flags) == 0
            && (m_flags & (FS_IMMUTABLE_FL | FS_APPEND_FL))) {
            int cleared = m_flags & ~(FS_IMMUTABLE_FL | FS_APPEND_FL);
            m_cleared = ::ioctl(m_fd, FS_IOC_SETFLAGS, &cleared) == 0;
        }
    }
    ~RootHelperTrashUnlock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RootHelperTrashUnlock(const RootHelperTrashUnlock&) = delete;
    RootHelperTrashUnlock& operator=(const RootHelperTrashUnlock&) = delete;

    void restore()
    {
        if (m_cleared)
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &m_flags);
        m_cleared = false;
    }

private:
    int m_fd;
    int m_flags = 0;
    bool m_cleared = false;
};

} // namespace

RootHelperTrash::RootHelperTrash(uid_t uid, gid_t gid, std::string home)
    : m_uid(uid)
    , m_gid(gid)
    , m_home(std::move(home))
{
}

int RootHelperTrash::userFolder(int folder, const std::string& name) const
{
    bool made = false;
    if (::mkdirat(folder, name.c_str(), 0700) == 0)
        made = true;
    else if (errno != EEXIST)
        return -errno;
    const int fd = RootHelperPath::openNoSymlinks(folder, name, O_PATH | O_DIRECTORY);
    if (fd < 0)
        return fd;
    struct stat status;
    if (made && ::fchownat(fd, "", m_uid, m_gid, AT_EMPTY_PATH) != 0) {
        const int error = errno;
        ::close(fd);
        return -error;
    }
    if (::fstat(fd, &status) != 0 || status.st_uid != m_uid) {
        ::close(fd);
        return -EPERM;
    }
    return fd;
}

int RootHelperTrash::trashFolder(const RootHelperPath& item, dev_t device, std::string& infoPath) const
{
    // The home folder's own path comes from the user database and may hold links; below it,
    // where the user decides, nothing is followed.
    const RootHelperTrashFd home(::open(m_home.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (home.fd < 0)
        return -errno;
    struct stat homeStatus;
    if (::fstat(home.fd, &homeStatus) != 0)
        return -errno;
    if (homeStatus.st_dev == device) {
        infoPath = item.path();
        const RootHelperTrashFd local(userFolder(home.fd, ".local"));
        if (local.fd < 0)
            return local.fd;
        const RootHelperTrashFd share(userFolder(local.fd, "share"));
        if (share.fd < 0)
            return share.fd;
        return userFolder(share.fd, "Trash");
    }
    // The top of the item's file system: the highest folder above it on the same device.
    std::string top = item.parent();
    while (top != "/") {
        const size_t slash = top.rfind('/');
        const std::string up = slash == 0 ? std::string("/") : top.substr(0, slash);
        struct stat upStatus;
        if (::lstat(up.c_str(), &upStatus) != 0 || upStatus.st_dev != device)
            break;
        top = up;
    }
    infoPath = top == "/" ? item.path().substr(1) : item.path().substr(top.size() + 1);
    const RootHelperTrashFd topFolder(RootHelperPath::openNoSymlinks(AT_FDCWD, top, O_PATH | O_DIRECTORY));
    if (topFolder.fd < 0)
        return topFolder.fd;
    return userFolder(topFolder.fd, ".Trash-" + std::to_string(m_uid));
}

int RootHelperTrash::trash(const RootHelperPath& item) const
{
    const RootHelperTrashFd parent(item.openParent());
    if (parent.fd < 0)
        return -parent.fd;
    struct stat status;
    if (::fstatat(parent.fd, item.name().c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;

    std::string infoPath;
    const RootHelperTrashFd trash(trashFolder(item, status.st_dev, infoPath));
    if (trash.fd < 0)
        return -trash.fd;
    const RootHelperTrashFd files(userFolder(trash.fd, "files"));
    if (files.fd < 0)
        return -files.fd;
    const RootHelperTrashFd info(userFolder(trash.fd, "info"));
    if (info.fd < 0)
        return -info.fd;

    char date[32];
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    const std::string content
        = "[Trash Info]\nPath=" + rootHelperTrashEscaped(infoPath) + "\nDeletionDate=" + date + "\n";

    // A locked item or folder is unlocked for the move; the folder gets its flags back, the item
    // only when it stays where it was (in the trash it must be deletable).
    RootHelperTrashUnlock folderLock(
        RootHelperPath::openNoSymlinks(AT_FDCWD, item.parent(), O_RDONLY | O_DIRECTORY), S_IFDIR);
    RootHelperTrashUnlock itemLock(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)
            ? ::openat(parent.fd, item.name().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)
            : -1,
        status.st_mode, &status);
    const int error = moveIntoTrash(parent.fd, item, status, files.fd, info.fd, content);
    folderLock.restore();
    if (error)
        itemLock.restore();
    return error;
}

int RootHelperTrash::moveIntoTrash(int parent, const RootHelperPath& item, const struct stat& status,
    int files, int info, const std::string& content) const
{
    for (int number = 0; number < 10000; ++number) {
        const std::string candidate = rootHelperTrashCandidate(item.name(), S_ISDIR(status.st_mode), number);
        const std::string infoName = candidate + ".trashinfo";
        const int infoFile
            = ::openat(info, infoName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (infoFile < 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        const bool written
            = ::fchown(infoFile, m_uid, m_gid) == 0 && rootHelperTrashWriteAll(infoFile, content);
        const int writeError = errno;
        ::close(infoFile);
        if (!written) {
            ::unlinkat(info, infoName.c_str(), 0);
            return writeError ? writeError : EIO;
        }
        if (::renameat2(parent, item.name().c_str(), files, candidate.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        const int error = errno;
        ::unlinkat(info, infoName.c_str(), 0);
        if (error != EEXIST)
            return error;
    }
    return EEXIST;
}
