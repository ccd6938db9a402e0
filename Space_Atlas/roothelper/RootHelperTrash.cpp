#include "Space_Atlas/roothelper/RootHelperTrash.h"

#include "Space_Atlas/roothelper/RootHelperTreeSurvey.h"
#include "Space_Atlas/roothelper/RootHelperTreeWalker.h"
#include "Space_Atlas/roothelper/RootHelperUnlock.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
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

// The open folder has no entries.
bool rootHelperTrashIsEmpty(int folder)
{
    DIR* listing = ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing)
        return false;
    bool empty = true;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            empty = false;
            break;
        }
    }
    ::closedir(listing);
    return empty;
}

} // namespace

RootHelperTrash::RootHelperTrash(Owner user, Owner admin)
    : m_user(std::move(user))
    , m_admin(std::move(admin))
{
}

int RootHelperTrash::ownedFolder(const Owner& owner, int folder, const std::string& name, Use use)
{
    if (::mkdirat(folder, name.c_str(), 0700) == 0)
        return madeFolder(owner, folder, name);
    if (errno != EEXIST)
        return -errno;
    // Through the descriptor alone from here on: whoever may write to `folder` can put another
    // folder under the name at any moment, never under the descriptor.
    const int fd = RootHelperPath::openNoSymlinks(folder, name, O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return fd;
    // A folder of a trash itself (freedesktop.org: the user's alone) is writable by no one else;
    // one on the way to the home trash by no stranger.
    const mode_t othersMayWrite = use == Use::Trash ? (S_IWGRP | S_IWOTH) : S_IWOTH;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != owner.uid
        || (status.st_mode & othersMayWrite)) {
        ::close(fd);
        return -EPERM;
    }
    return fd;
}

int RootHelperTrash::madeFolder(const Owner& owner, int folder, const std::string& name)
{
    const int fd = RootHelperPath::openNoSymlinks(folder, name, O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return fd;
    // The folder just made is root's, 0700 and empty: a folder put under the name meanwhile is
    // someone else's, or holds something, and is never taken over.
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != 0
        || (status.st_mode & 0777) != 0700 || !rootHelperTrashIsEmpty(fd)
        || (owner.uid != 0 && ::fchown(fd, owner.uid, owner.gid) != 0)) {
        ::close(fd);
        return -EPERM;
    }
    return fd;
}

int RootHelperTrash::stagingFolder(int trash, std::string& name)
{
    static const Owner root { 0, 0, {} };
    for (int number = 0; number < 1000; ++number) {
        name = ".space-atlas-moving-" + std::to_string(::getpid()) + '-' + std::to_string(number);
        if (::mkdirat(trash, name.c_str(), 0700) == 0)
            return madeFolder(root, trash, name);
        if (errno != EEXIST)
            return -errno;
    }
    return -EEXIST;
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
        const RootHelperTrashFd local(ownedFolder(owner, home.fd, ".local", Use::Way));
        if (local.fd < 0)
            return local.fd;
        const RootHelperTrashFd share(ownedFolder(owner, local.fd, "share", Use::Way));
        if (share.fd < 0)
            return share.fd;
        return ownedFolder(owner, share.fd, "Trash", Use::Trash);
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
    return ownedFolder(owner, topFolder.fd, ".Trash-" + std::to_string(owner.uid), Use::Trash);
}

int RootHelperTrash::trash(const RootHelperPath& item, const RootHelperPlaces& places) const
{
    const RootHelperTrashFd parent(item.openParent());
    if (parent.fd < 0)
        return places.parentError(item, -parent.fd);
    if (const int refused = places.check(parent.fd, item.name()))
        return refused;
    struct statx status { };
    if (const int error = RootHelperTreeWalker::look(parent.fd, item.name(), status))
        return error;
    // Only what is the user's alone goes to the user's trash; anything else would become theirs
    // to read there. The survey is of the file `status` names; what moves must be that file.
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
    const RootHelperTrashFd files(ownedFolder(owner, trash.fd, "files", Use::Trash));
    if (files.fd < 0)
        return -files.fd;
    const RootHelperTrashFd info(ownedFolder(owner, trash.fd, "info", Use::Trash));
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
    RootHelperUnlock folderLock(RootHelperUnlock::openFolder(parent.fd), S_IFDIR);
    RootHelperUnlock itemLock(
        RootHelperUnlock::openEntry(parent.fd, item.name().c_str(), status.stx_mode), status.stx_mode, &status);
    const int error = moveIntoTrash(owner, parent.fd, item, status, trash.fd, files.fd, info.fd, content);
    folderLock.restore();
    if (error)
        itemLock.restore();
    return error;
}

int RootHelperTrash::moveIntoTrash(const Owner& owner, int parent, const RootHelperPath& item,
    const struct statx& status, int trash, int files, int info, const std::string& content)
{
    // The item's folder may be anyone's to rename in, so the name may show another file by the
    // time it moves. It moves first into a folder of root's alone, where nobody else can touch
    // it, and on into the trash only when it is the file that was surveyed.
    std::string stagingName;
    const RootHelperTrashFd staging(stagingFolder(trash, stagingName));
    if (staging.fd < 0)
        return -staging.fd;
    static const char staged[] = "item";
    if (::renameat2(parent, item.name().c_str(), staging.fd, staged, RENAME_NOREPLACE) != 0) {
        const int error = errno;
        ::unlinkat(trash, stagingName.c_str(), AT_REMOVEDIR);
        return error;
    }
    struct statx moved { };
    int error = RootHelperTreeWalker::look(staging.fd, staged, moved);
    if (!error && (moved.stx_ino != status.stx_ino || moved.stx_dev_major != status.stx_dev_major
                      || moved.stx_dev_minor != status.stx_dev_minor))
        error = EAGAIN;
    const bool folder = S_ISDIR(status.stx_mode);
    for (int number = 0; !error && number < 10000; ++number) {
        const std::string candidate = rootHelperTrashCandidate(item.name(), folder, number);
        const std::string infoName = candidate + rootHelperTrashInfoSuffix;
        const int infoFile
            = ::openat(info, infoName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (infoFile < 0) {
            if (errno != EEXIST)
                error = errno;
            continue;
        }
        const bool written
            = ::fchown(infoFile, owner.uid, owner.gid) == 0 && rootHelperTrashWriteAll(infoFile, content);
        const int writeError = errno;
        ::close(infoFile);
        if (!written) {
            ::unlinkat(info, infoName.c_str(), 0);
            error = writeError ? writeError : EIO;
            break;
        }
        if (::renameat2(staging.fd, staged, files, candidate.c_str(), RENAME_NOREPLACE) == 0) {
            ::unlinkat(trash, stagingName.c_str(), AT_REMOVEDIR);
            return 0;
        }
        const int renameError = errno;
        ::unlinkat(info, infoName.c_str(), 0);
        if (renameError != EEXIST)
            error = renameError;
    }
    if (!error)
        error = EEXIST;
    // Back where it came from, under its own name or, when that has been taken meanwhile, a
    // numbered one; nothing is ever replaced.
    const bool entryFolder = S_ISDIR(moved.stx_mode);
    for (int number = 0; number < 10000; ++number) {
        const std::string back = rootHelperTrashCandidate(item.name(), entryFolder, number);
        if (::renameat2(staging.fd, staged, parent, back.c_str(), RENAME_NOREPLACE) == 0 || errno != EEXIST)
            break;
    }
    // A staging folder that could not be emptied stays, root's alone, with the entry in it.
    ::unlinkat(trash, stagingName.c_str(), AT_REMOVEDIR);
    return error;
}
