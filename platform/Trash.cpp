#include "platform/Trash.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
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
        return S_ISDIR(info.st_mode) ? std::nullopt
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

// The device of the folder at `path`, or of its nearest existing ancestor (where it would be made).
std::optional<dev_t> deviceOfFolderOrAncestor(QByteArray path)
{
    for (;;) {
        struct stat info { };
        if (::stat(path.constData(), &info) == 0)
            return info.st_dev;
        if (path == "/")
            return std::nullopt;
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

// The longest mount point that holds `path` (a canonical path), from /proc/self/mountinfo.
QByteArray mountPointOf(const QByteArray& path)
{
    QFile file("/proc/self/mountinfo");
    QByteArray best = "/";
    if (!file.open(QIODevice::ReadOnly))
        return best;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5)
            continue;
        const QByteArray mountPoint = unescapeMountField(fields[4]);
        const bool holds = mountPoint == "/" || path == mountPoint || path.startsWith(mountPoint + '/');
        if (holds && mountPoint.size() > best.size())
            best = mountPoint;
    }
    return best;
}

// The top folder of the device that holds `folder`: the highest folder on the same device
// that does not lie above the folder's mount point.
QByteArray topDirectoryOf(const QByteArray& folder, dev_t device)
{
    const QByteArray mountPoint = mountPointOf(folder);
    QByteArray top = folder;
    while (top != mountPoint && top != "/") {
        const QByteArray parent = parentOf(top);
        struct stat info { };
        if (::stat(parent.constData(), &info) != 0 || info.st_dev != device)
            break;
        top = parent;
    }
    return top;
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
    out.infoPath = topdir == "/" ? itemPath.mid(1) : itemPath.mid(topdir.size() + 1);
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

    struct stat itemInfo { };
    if (::lstat(item.constData(), &itemInfo) != 0)
        return failed({ errno, "find the item", parentOf(item) });
    const std::optional<QByteArray> folder = realPath(parentOf(item));
    if (!folder)
        return failed({ errno, "find the item's folder", parentOf(item) });
    const QByteArray itemPath = joined(*folder, name);

    TrashLocation location;
    // Without a home trash the item stays: a guessed trash could be the working folder.
    const QByteArray homeTrash = homeTrashPath();
    if (homeTrash.isEmpty())
        return failed({ ENOENT, "find the home trash" });
    // The trash folder itself may be a link to another device.
    const std::optional<dev_t> homeDevice = deviceOfFolderOrAncestor(homeTrash);
    if (homeDevice && *homeDevice == itemInfo.st_dev) {
        if (auto failure = ensureFolderChain(homeTrash))
            return failed(*failure);
        location.folder = homeTrash;
        location.infoPath = itemPath;
    } else {
        const QByteArray topdir = topDirectoryOf(*folder, itemInfo.st_dev);
        if (auto failure = locateTopdirTrash(topdir, itemPath, location))
            return failed(*failure);
    }
    const QByteArray filesFolder = joined(location.folder, "files");
    const QByteArray infoFolder = joined(location.folder, "info");
    for (const QByteArray& sub : { filesFolder, infoFolder }) {
        if (auto failure = ensurePrivateFolder(sub))
            return failed(*failure);
    }

    const QByteArray contents = "[Trash Info]\nPath=" + encodedInfoPath(location.infoPath)
        + "\nDeletionDate=" + QDateTime::currentDateTime().toString("yyyy-MM-ddThh:mm:ss").toLatin1() + "\n";

    for (int attempt = 1; attempt <= maxNameAttempts; ++attempt) {
        const QByteArray trashName = candidateName(name, attempt);
        const QByteArray target = joined(filesFolder, trashName);
        struct stat existing { };
        if (::lstat(target.constData(), &existing) == 0)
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
        if (::renameat2(AT_FDCWD, itemPath.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
            == 0) {
            Result result;
            result.trashedPath = target;
            return result;
        }
        const int renameError = errno;
        ::unlink(infoFile.constData());
        if (renameError != EEXIST)
            return failed({ renameError, "move the item into the trash", filesFolder });
    }
    return failed({ EEXIST, "find a free name in the trash", filesFolder });
}

} // namespace platform
