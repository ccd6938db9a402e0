#include "Space_Atlas/roothelper/RootHelperTrash.h"

#include "Space_Atlas/roothelper/RootHelperTreeSurvey.h"
#include "Space_Atlas/roothelper/RootHelperTreeWalker.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

const std::string rootHelperTrashInfoSuffix = ".trashinfo";

// The name in the trash for the n-th try: the name itself, then "a 1.txt", "a 2.txt"; a
// folder, or a name without an extension, gets the number at its end. A long name is cut
// (never inside a UTF-8 sequence) so that its .trashinfo name still fits in NAME_MAX bytes.
std::string rootHelperTrashCandidate(const std::string& name, bool folder, int number)
{
    const size_t dot = name.rfind('.');
    const bool hasExtension = !folder && dot != std::string::npos && dot != 0 && dot + 1 < name.size();
    std::string base = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : std::string();
    const std::string suffix = number == 0 ? std::string() : ' ' + std::to_string(number);
    const size_t used = rootHelperTrashInfoSuffix.size() + extension.size() + suffix.size();
    if (used >= NAME_MAX)
        return "item" + suffix;
    const size_t room = NAME_MAX - used;
    if (base.size() > room) {
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80)
            --cut;
        base.resize(cut);
    }
    return base + suffix + extension;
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
    RootHelperTrashUnlock(int fd, mode_t mode, const struct statx* expected = nullptr)
        : m_fd(fd)
    {
        struct stat opened;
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

RootHelperTrash::RootHelperTrash(Owner user, Owner admin)
    : m_user(std::move(user))
    , m_admin(std::move(admin))
{
}

int RootHelperTrash::ownedFolder(const Owner& owner, int folder, const std::string& name)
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
    if (made && ::fchownat(fd, "", owner.uid, owner.gid, AT_EMPTY_PATH) != 0) {
        const int error = errno;
        ::close(fd);
        return -error;
    }
    if (::fstat(fd, &status) != 0 || status.st_uid != owner.uid) {
        ::close(fd);
        return -EPERM;
    }
    return fd;
}

int RootHelperTrash::trashFolder(const Owner& owner, const RootHelperPath& item, int parent,
    const RootHelperMountTable& mounts, std::string& infoPath)
{
    // The item is on its folder's mount (a mount point is refused before), and a rename stays on
    // one mount: the home trash when the home is on it, else the trash at the mount's top.
    const std::uint64_t mount = RootHelperMountTable::mountIdOf(parent);
    // The home folder's own path comes from the user database and may hold links; below it,
    // where the user decides, nothing is followed.
    const RootHelperTrashFd home(::open(owner.home.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (home.fd >= 0 && mount != 0 && RootHelperMountTable::mountIdOf(home.fd) == mount) {
        infoPath = item.path();
        const RootHelperTrashFd local(ownedFolder(owner, home.fd, ".local"));
        if (local.fd < 0)
            return local.fd;
        const RootHelperTrashFd share(ownedFolder(owner, local.fd, "share"));
        if (share.fd < 0)
            return share.fd;
        return ownedFolder(owner, share.fd, "Trash");
    }
    const RootHelperMountTable::Mount* found = mounts.find(mount);
    if (!found)
        return -EXDEV;
    const std::string& top = found->mountPoint;
    const std::string& path = item.path();
    if (top == "/")
        infoPath = path.substr(1);
    else if (path.size() > top.size() + 1 && path.compare(0, top.size(), top) == 0 && path[top.size()] == '/')
        infoPath = path.substr(top.size() + 1);
    else
        return -EXDEV;
    const RootHelperTrashFd topFolder(RootHelperPath::openNoSymlinks(AT_FDCWD, top, O_PATH | O_DIRECTORY));
    if (topFolder.fd < 0)
        return topFolder.fd;
    if (RootHelperMountTable::mountIdOf(topFolder.fd) != mount)
        return -EXDEV;
    return ownedFolder(owner, topFolder.fd, ".Trash-" + std::to_string(owner.uid));
}

int RootHelperTrash::trash(const RootHelperPath& item, const RootHelperPlaces& places) const
{
    const RootHelperTrashFd parent(item.openParent());
    if (parent.fd < 0)
        return -parent.fd;
    if (const int refused = places.check(parent.fd, item.name()))
        return refused;
    struct statx status { };
    if (const int error = RootHelperTreeWalker::look(parent.fd, item.name(), status))
        return error;
    // Only what is the user's alone goes to the user's trash; anything else would become theirs
    // to read there.
    const RootHelperTreeSurvey::Result survey
        = RootHelperTreeSurvey::survey(parent.fd, item.name(), status, m_user.uid);
    if (survey.mountBelow)
        return EBUSY;
    if (survey.error)
        return survey.error;
    const Owner& owner = survey.ownedByUser ? m_user : m_admin;

    std::string infoPath;
    const RootHelperTrashFd trash(trashFolder(owner, item, parent.fd, places.mountTable(), infoPath));
    if (trash.fd < 0)
        return -trash.fd;
    const RootHelperTrashFd files(ownedFolder(owner, trash.fd, "files"));
    if (files.fd < 0)
        return -files.fd;
    const RootHelperTrashFd info(ownedFolder(owner, trash.fd, "info"));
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
    RootHelperTrashUnlock folderLock(::openat(parent.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC), S_IFDIR);
    RootHelperTrashUnlock itemLock(S_ISREG(status.stx_mode) || S_ISDIR(status.stx_mode)
            ? ::openat(parent.fd, item.name().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)
            : -1,
        status.stx_mode, &status);
    const int error
        = moveIntoTrash(owner, parent.fd, item, S_ISDIR(status.stx_mode), files.fd, info.fd, content);
    folderLock.restore();
    if (error)
        itemLock.restore();
    return error;
}

int RootHelperTrash::moveIntoTrash(const Owner& owner, int parent, const RootHelperPath& item, bool folder,
    int files, int info, const std::string& content)
{
    for (int number = 0; number < 10000; ++number) {
        const std::string candidate = rootHelperTrashCandidate(item.name(), folder, number);
        const std::string infoName = candidate + rootHelperTrashInfoSuffix;
        const int infoFile
            = ::openat(info, infoName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (infoFile < 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        const bool written
            = ::fchown(infoFile, owner.uid, owner.gid) == 0 && rootHelperTrashWriteAll(infoFile, content);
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
