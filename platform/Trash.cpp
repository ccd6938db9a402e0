#include "platform/Trash.h"

#include "platform/FolderHandle.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int maxNameAttempts = 10000;
const QByteArray infoSuffix = ".trashinfo";

struct Failure {
    int error;
    const char* step;
    // The folder the step acted on, when there is one.
    QByteArray folder = {};
};

QByteArray parentOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash <= 0)
        return "/";
    return path.left(slash);
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

std::optional<QByteArray> realPath(const QByteArray& path)
{
    char* resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return std::nullopt;
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

// A folder of the trash: made with mode 0700 when missing; it must then be a real folder
// (not a symbolic link) owned by us.
std::optional<Failure> ensurePrivateFolder(const QByteArray& path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return Failure { errno, "create the trash folder", path };
    struct stat info { };
    if (::lstat(path.constData(), &info) != 0)
        return Failure { errno, "examine the trash folder", path };
    if (!S_ISDIR(info.st_mode))
        return Failure { ENOTDIR, "use the trash folder", path };
    if (info.st_uid != ::getuid())
        return Failure { EPERM, "use the trash folder", path };
    return std::nullopt;
}

// mkdir -p with mode 0700 for the folders that are missing.
std::optional<Failure> ensureFolderChain(const QByteArray& path)
{
    struct stat info { };
    if (::stat(path.constData(), &info) == 0)
        return S_ISDIR(info.st_mode)
            ? std::nullopt
            : std::optional<Failure>(Failure { ENOTDIR, "use the trash folder", path });
    if (errno != ENOENT)
        return Failure { errno, "examine the trash folder", path };
    const QByteArray parent = parentOf(path);
    if (parent != path) {
        if (auto failure = ensureFolderChain(parent))
            return failure;
    }
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return Failure { errno, "create the trash folder", path };
    return std::nullopt;
}

// The id of the mount that an open descriptor lies on, as /proc/self/fdinfo tells it; none
// without /proc.
std::optional<int> mountIdOf(int fd)
{
    QFile info(QStringLiteral("/proc/self/fdinfo/%1").arg(fd));
    if (!info.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : info.readAll().split('\n')) {
        if (line.startsWith("mnt_id:")) {
            bool ok = false;
            const int id = line.mid(7).trimmed().toInt(&ok);
            if (ok)
                return id;
        }
    }
    return std::nullopt;
}

// The folder at `path`, or its nearest existing ancestor (where it would be made), opened.
FolderHandle openFolderOrAncestor(QByteArray path)
{
    for (;;) {
        FolderHandle folder = FolderHandle::open(path);
        if (folder.isValid() || path == "/")
            return folder;
        path = parentOf(path);
    }
}

QByteArray unescapeMountField(const QByteArray& field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += char(value);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// The mount point of the mount `mountId`, from /proc/self/mountinfo; empty when not found.
QByteArray mountPointOf(int mountId)
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 5 && fields[0].toInt() == mountId)
            return unescapeMountField(fields[4]);
    }
    return {};
}

struct TrashLocation {
    QByteArray folder; // holds files/ and info/
    QByteArray infoPath; // the unencoded Path= value
};

std::optional<Failure> locateTopdirTrash(
    const QByteArray& topdir, const QByteArray& itemPath, TrashLocation& out)
{
    const QByteArray uid = QByteArray::number(qulonglong(::getuid()));
    const QByteArray shared = joined(topdir, ".Trash");
    struct stat info { };
    bool found = false;
    if (::lstat(shared.constData(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX)) {
        const QByteArray own = joined(shared, uid);
        if (!ensurePrivateFolder(own)) {
            out.folder = own;
            found = true;
        }
    }
    if (!found) {
        const QByteArray own = joined(topdir, ".Trash-" + uid);
        if (auto failure = ensurePrivateFolder(own))
            return failure;
        out.folder = own;
    }
    // Paths in a top directory's trash are kept relative to that directory.
    // (absolute where the item's path does not lie in it as written).
    if (topdir == "/")
        out.infoPath = itemPath.mid(1);
    else if (itemPath.startsWith(topdir + '/'))
        out.infoPath = itemPath.mid(topdir.size() + 1);
    else
        out.infoPath = itemPath;
    return std::nullopt;
}

// "name", "name 2", "name 3"... with the extension kept last, cut so that the .trashinfo
// name stays within NAME_MAX bytes.
QByteArray candidateName(const QByteArray& name, int attempt)
{
    const qsizetype dot = name.lastIndexOf('.');
    const bool hasExtension = dot > 0 && dot + 1 < name.size();
    QByteArray base = hasExtension ? name.left(dot) : name;
    const QByteArray extension = hasExtension ? name.mid(dot) : QByteArray();
    const QByteArray number = attempt > 1 ? " " + QByteArray::number(attempt) : QByteArray();
    const qsizetype room = NAME_MAX - infoSuffix.size() - extension.size() - number.size();
    if (room < 1)
        return "item" + number;
    if (base.size() > room) {
        qsizetype cut = room;
        // Never end inside a UTF-8 sequence.
        while (cut > 0 && (uchar(base[cut]) & 0xC0) == 0x80)
            --cut;
        base.truncate(cut);
    }
    return base + number + extension;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += n;
    }
    return true;
}

// Whether the immutable or append-only flag is set on the entry open as `fd`.
bool isLocked(int fd)
{
    int flags = 0;
    return fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL));
}

// Why the item `name` of `folder` may not be renamed out of it.
Trash::Blocker blockerOf(int folder, const QByteArray& name, const struct stat& item)
{
    if (S_ISREG(item.st_mode) || S_ISDIR(item.st_mode)) {
        const int fd
            = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        const bool locked = isLocked(fd);
        if (fd >= 0)
            ::close(fd);
        if (locked)
            return Trash::Blocker::itemLocked;
    }
    const int readable = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool folderLocked = isLocked(readable);
    if (readable >= 0)
        ::close(readable);
    if (folderLocked)
        return Trash::Blocker::folderLocked;
    if (::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0)
        return Trash::Blocker::folderNotWritable;
    struct stat holder { };
    const uid_t user = ::geteuid();
    if (::fstat(folder, &holder) == 0 && (holder.st_mode & S_ISVTX) && user != 0 && item.st_uid != user
        && holder.st_uid != user)
        return Trash::Blocker::otherUsersItem;
    // A folder moved to another folder rewrites its own "..": it must be writable itself.
    if (S_ISDIR(item.st_mode) && ::faccessat(folder, name.constData(), W_OK, AT_EACCESS) != 0)
        return Trash::Blocker::itemNotWritable;
    return Trash::Blocker::none;
}

Trash::Result failed(const Failure& failure)
{
    Trash::Result result;
    result.error = failure.error ? failure.error : EIO;
    result.failedStep = QString::fromLatin1(failure.step);
    result.failedFolder = failure.folder;
    return result;
}

} // namespace

QByteArray Trash::homeTrashPath()
{
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    if (dataHome.startsWith('/'))
        return joined(dataHome, "Trash");
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return joined(home, ".local/share/Trash");
    return {};
}

QByteArray Trash::encodedInfoPath(const QByteArray& path)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (char c : path) {
        const uchar u = uchar(c);
        const bool keep = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
            || u == '-' || u == '.' || u == '_' || u == '~' || u == '/';
        if (keep) {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 0xF];
        }
    }
    return out;
}

Trash::Result Trash::trashItem(const QByteArray& path)
{
    QByteArray item = path;
    while (item.size() > 1 && item.endsWith('/'))
        item.chop(1);
    const QByteArray name = item.mid(item.lastIndexOf('/') + 1);
    if (!item.startsWith('/') || name.isEmpty() || name == "." || name == "..")
        return failed({ EINVAL, "trash an item without an absolute path" });

    // The item's folder, opened a piece at a time: a path beyond PATH_MAX is trashed too.
    QByteArray itemName;
    const FolderHandle itemFolder = FolderHandle::openHolder(item, itemName);
    if (!itemFolder.isValid())
        return failed({ errno, "find the item's folder", parentOf(item) });
    struct stat itemInfo { };
    if (::fstatat(itemFolder.fd(), itemName.constData(), &itemInfo, AT_SYMLINK_NOFOLLOW) != 0)
        return failed({ errno, "find the item", parentOf(item) });
    // The path the trash records; the given one where it has no canonical form (too long).
    const QByteArray itemPath = joined(realPath(parentOf(item)).value_or(parentOf(item)), name);

    TrashLocation location;
    // Without a home trash the item stays: a guessed trash could be the working folder.
    const QByteArray homeTrash = homeTrashPath();
    if (homeTrash.isEmpty())
        return failed({ ENOENT, "find the home trash" });
    // A rename cannot leave its mount, even to a folder on the same device (a bind mount):
    // the home trash serves items of its own mount (the trash folder itself may be a link to
    // another one), any other item the trash at the top of its mount.
    const FolderHandle homeTrashPlace = openFolderOrAncestor(homeTrash);
    const std::optional<int> itemMount = mountIdOf(itemFolder.fd());
    const std::optional<int> homeMount
        = homeTrashPlace.isValid() ? mountIdOf(homeTrashPlace.fd()) : std::nullopt;
    struct stat homeInfo { };
    const bool homeHolds = itemMount && homeMount ? *itemMount == *homeMount
                                                  : homeTrashPlace.isValid()
            && ::fstat(homeTrashPlace.fd(), &homeInfo) == 0 && homeInfo.st_dev == itemInfo.st_dev;
    if (homeHolds) {
        if (auto failure = ensureFolderChain(homeTrash))
            return failed(*failure);
        location.folder = homeTrash;
        location.infoPath = itemPath;
    } else {
        QByteArray topdir = itemMount ? mountPointOf(*itemMount) : QByteArray();
        if (topdir.isEmpty())
            return failed({ EXDEV, "find the top folder of the item's volume", parentOf(item) });
        if (auto failure = locateTopdirTrash(topdir, itemPath, location))
            return failed(*failure);
    }
    const QByteArray filesFolder = joined(location.folder, "files");
    const QByteArray infoFolder = joined(location.folder, "info");
    for (const QByteArray& sub : { filesFolder, infoFolder }) {
        if (auto failure = ensurePrivateFolder(sub))
            return failed(*failure);
    }
    const FolderHandle files = FolderHandle::open(filesFolder);
    if (!files.isValid())
        return failed({ errno, "use the trash folder", filesFolder });

    const QByteArray contents = "[Trash Info]\nPath=" + encodedInfoPath(location.infoPath)
        + "\nDeletionDate=" + QDateTime::currentDateTime().toString("yyyy-MM-ddThh:mm:ss").toLatin1() + "\n";

    for (int attempt = 1; attempt <= maxNameAttempts; ++attempt) {
        const QByteArray trashName = candidateName(name, attempt);
        struct stat existing { };
        if (::fstatat(files.fd(), trashName.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        const QByteArray infoFile = joined(infoFolder, trashName + infoSuffix);
        const int fd
            = ::open(infoFile.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return failed({ errno, "reserve a name in the trash", infoFolder });
        }
        const bool written = writeAll(fd, contents);
        const int writeError = errno;
        if (::close(fd) != 0 || !written) {
            const int error = written ? errno : writeError;
            ::unlink(infoFile.constData());
            return failed({ error, "write the trash information file", infoFolder });
        }
        if (::renameat2(
                itemFolder.fd(), itemName.constData(), files.fd(), trashName.constData(), RENAME_NOREPLACE)
            == 0) {
            Result result;
            result.trashedPath = joined(filesFolder, trashName);
            return result;
        }
        const int renameError = errno;
        ::unlink(infoFile.constData());
        if (renameError != EEXIST) {
            Result result = failed({ renameError, "move the item into the trash", filesFolder });
            // A refusal is the item's or its folder's, not the trash's: say which.
            if (renameError == EPERM || renameError == EACCES) {
                result.blocker = blockerOf(itemFolder.fd(), itemName, itemInfo);
                if (result.blocker != Blocker::none)
                    result.failedFolder = parentOf(item);
            }
            return result;
        }
    }
    return failed({ EEXIST, "find a free name in the trash", filesFolder });
}

} // namespace platform
