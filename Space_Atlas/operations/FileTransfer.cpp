#include "Space_Atlas/operations/FileTransfer.h"

#include "Space_Atlas/scan/MountTable.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray canonical(const QByteArray& path)
{
    char* resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

QByteArray parentOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// What a copy made, so that a failure removes exactly that, and what it read, so that a move
// removes from the source exactly what was copied.
struct CopyRecord {
    struct Made {
        QByteArray path;
        bool folder;
    };
    struct Read {
        QByteArray path;
        bool folder;
        dev_t device;
        ino_t inode;
        off_t size;
        timespec modified;
    };
    struct FolderAttributes {
        QByteArray source;
        QByteArray path;
        mode_t mode;
        timespec times[2];
    };
    std::vector<Made> made;
    std::vector<Read> read;
    std::vector<FolderAttributes> folders;

    void removeMade() const
    {
        for (auto entry = made.rbegin(); entry != made.rend(); ++entry) {
            if (entry->folder)
                ::rmdir(entry->path.constData());
            else
                ::unlink(entry->path.constData());
        }
    }
};

bool unsupportedAttribute(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP || error == EPERM;
}

// Copies every extended attribute (ACLs are kept as attributes too) from one open file to
// another, or between paths without following a final link. A file system that keeps no such
// attribute is no failure, as with `cp -a`; any other error is.
int copyAttributes(int from, int to, const QByteArray& source = {}, const QByteArray& destination = {})
{
    const bool byPath = from < 0;
    auto list = [&](char* buffer, size_t size) {
        return byPath ? ::llistxattr(source.constData(), buffer, size) : ::flistxattr(from, buffer, size);
    };
    ssize_t length = list(nullptr, 0);
    if (length < 0)
        return unsupportedAttribute(errno) ? 0 : errno;
    QByteArray names(length, Qt::Uninitialized);
    length = list(names.data(), size_t(names.size()));
    if (length < 0)
        return unsupportedAttribute(errno) ? 0 : errno;
    names.truncate(length);
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        auto get = [&](void* value, size_t size) {
            return byPath ? ::lgetxattr(source.constData(), name.constData(), value, size)
                          : ::fgetxattr(from, name.constData(), value, size);
        };
        ssize_t size = get(nullptr, 0);
        if (size < 0)
            return errno;
        QByteArray value(size, Qt::Uninitialized);
        size = get(value.data(), size_t(value.size()));
        if (size < 0)
            return errno;
        const int set = byPath
            ? ::lsetxattr(destination.constData(), name.constData(), value.constData(), size_t(size), 0)
            : ::fsetxattr(to, name.constData(), value.constData(), size_t(size), 0);
        if (set != 0 && !unsupportedAttribute(errno))
            return errno;
    }
    return 0;
}

int copyFileData(int from, int to)
{
    for (;;) {
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
        if (copied == 0)
            return 0;
        if (copied > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return errno;
        break;
    }
    // A plain read and write loop where the kernel cannot copy between these files.
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got == 0)
            return 0;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        ssize_t written = 0;
        while (written < got) {
            const ssize_t n = ::write(to, buffer + written, size_t(got - written));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            written += n;
        }
    }
}

class Copier {
public:
    explicit Copier(std::function<int(const QByteArray&)> beforeFileData)
        : m_beforeFileData(std::move(beforeFileData))
    {
    }

    int copy(const QByteArray& source, const QByteArray& destination, CopyRecord& record)
    {
        struct stat info { };
        if (::lstat(source.constData(), &info) != 0)
            return errno;
        record.read.push_back(
            { source, S_ISDIR(info.st_mode), info.st_dev, info.st_ino, info.st_size, info.st_mtim });
        if (S_ISLNK(info.st_mode))
            return copyLink(source, destination, info, record);
        if (S_ISREG(info.st_mode)) {
            // A file linked from several places in the item becomes one file with as many links.
            if (info.st_nlink > 1) {
                const auto linked = m_linkedFiles.find({ info.st_dev, info.st_ino });
                if (linked != m_linkedFiles.end()) {
                    if (::link(linked->second.constData(), destination.constData()) != 0)
                        return errno;
                    record.made.push_back({ destination, false });
                    return 0;
                }
                m_linkedFiles.insert({ { info.st_dev, info.st_ino }, destination });
            }
            return copyFile(source, destination, info, record);
        }
        if (S_ISDIR(info.st_mode))
            return copyFolder(source, destination, info, record);
        if (S_ISFIFO(info.st_mode)) {
            if (::mkfifo(destination.constData(), info.st_mode & 07777) != 0)
                return errno;
            record.made.push_back({ destination, false });
            return 0;
        }
        // Sockets and device nodes are not copied.
        return EOPNOTSUPP;
    }

private:
    int copyLink(
        const QByteArray& source, const QByteArray& destination, const struct stat& info, CopyRecord& record)
    {
        QByteArray target(qsizetype(info.st_size > 0 ? info.st_size : PATH_MAX) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlink(source.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return errno;
        if (length >= target.size())
            return ENAMETOOLONG;
        target.truncate(length);
        if (::symlink(target.constData(), destination.constData()) != 0)
            return errno;
        record.made.push_back({ destination, false });
        const timespec times[2] = { info.st_atim, info.st_mtim };
        ::utimensat(AT_FDCWD, destination.constData(), times, AT_SYMLINK_NOFOLLOW);
        return 0;
    }

    int copyFile(
        const QByteArray& source, const QByteArray& destination, const struct stat& info, CopyRecord& record)
    {
        const int from = ::open(source.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (from < 0)
            return errno;
        const int to
            = ::open(destination.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (to < 0) {
            const int error = errno;
            ::close(from);
            return error;
        }
        record.made.push_back({ destination, false });
        int error = m_beforeFileData(source);
        if (!error)
            error = copyFileData(from, to);
        if (!error && ::fchmod(to, info.st_mode & 07777) != 0)
            error = errno;
        if (!error)
            error = copyAttributes(from, to);
        if (!error) {
            const timespec times[2] = { info.st_atim, info.st_mtim };
            ::futimens(to, times);
        }
        if (::close(to) != 0 && !error)
            error = errno;
        ::close(from);
        return error;
    }

    int copyFolder(
        const QByteArray& source, const QByteArray& destination, const struct stat& info, CopyRecord& record)
    {
        if (::mkdir(destination.constData(), 0700) != 0)
            return errno;
        record.made.push_back({ destination, true });
        DIR* folder = ::opendir(source.constData());
        if (!folder)
            return errno;
        int error = 0;
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(folder);
            if (!entry) {
                error = errno;
                break;
            }
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            error = copy(joined(source, name), joined(destination, name), record);
            if (error)
                break;
        }
        ::closedir(folder);
        // The folder's own permissions are set once everything in it is made.
        record.folders.push_back(
            { source, destination, mode_t(info.st_mode & 07777), { info.st_atim, info.st_mtim } });
        return error;
    }

    std::function<int(const QByteArray&)> m_beforeFileData;
    std::map<std::pair<dev_t, ino_t>, QByteArray> m_linkedFiles;
};

int applyFolderAttributes(const CopyRecord& record)
{
    // A folder is listed after everything in it, so a parent's times are set last.
    for (auto folder = record.folders.begin(); folder != record.folders.end(); ++folder) {
        if (::chmod(folder->path.constData(), folder->mode) != 0)
            return errno;
        if (const int error = copyAttributes(-1, -1, folder->source, folder->path))
            return error;
        ::utimensat(AT_FDCWD, folder->path.constData(), folder->times, 0);
    }
    return 0;
}

// Removes the source entries that were copied, children before their folders, and only
// while they are as they were when they were read. Answers the first failure; `remaining`
// receives the entries still there afterwards, in the order they were read.
int removeCopiedSource(const CopyRecord& record, QByteArrayList& remaining)
{
    int failure = 0;
    for (auto entry = record.read.rbegin(); entry != record.read.rend(); ++entry) {
        struct stat now { };
        if (::lstat(entry->path.constData(), &now) != 0) {
            failure = failure ? failure : errno;
            continue;
        }
        const bool unchanged = now.st_dev == entry->device && now.st_ino == entry->inode
            && (entry->folder
                || (now.st_size == entry->size && now.st_mtim.tv_sec == entry->modified.tv_sec
                    && now.st_mtim.tv_nsec == entry->modified.tv_nsec));
        if (!unchanged) {
            failure = failure ? failure : EBUSY;
            continue;
        }
        // rmdir keeps a folder that gained entries during the copy.
        const int result
            = entry->folder ? ::rmdir(entry->path.constData()) : ::unlink(entry->path.constData());
        if (result != 0)
            failure = failure ? failure : errno;
    }
    if (failure) {
        for (const CopyRecord::Read& entry : record.read) {
            struct stat now { };
            if (::lstat(entry.path.constData(), &now) == 0)
                remaining << entry.path;
        }
    }
    return failure;
}

// The path with its folders resolved but not its last component, so a link stays the link.
QByteArray resolvedFolderOf(const QByteArray& path)
{
    const QByteArray folder = canonical(parentOf(path));
    if (folder.isEmpty())
        return {};
    return joined(folder, path.mid(path.lastIndexOf('/') + 1));
}

} // namespace

bool FileTransfer::nothingAt(const QByteArray& path)
{
    struct stat info { };
    return ::lstat(path.constData(), &info) != 0 && errno == ENOENT;
}

bool FileTransfer::isInside(const QByteArray& destination, const QByteArray& source)
{
    const QByteArray from = resolvedFolderOf(source);
    const QByteArray to = resolvedFolderOf(destination);
    if (from.isEmpty() || to.isEmpty())
        return false;
    // A folder reached through links in the destination's path is found by its real path.
    return to == from || to.startsWith(from == "/" ? from : from + '/');
}

QByteArray FileTransfer::mountPointWithin(const QByteArray& path)
{
    struct stat info { };
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    const std::vector<MountEntry> entries = MountTable::read();
    const QByteArray real = canonical(path);
    for (const MountEntry& entry : entries) {
        if (entry.mountPoint == real)
            return path;
    }
    // A mount the table cannot tell (no /proc): the device changes at the folder.
    struct stat parent { };
    if (::stat(parentOf(real).constData(), &parent) == 0 && parent.st_dev != info.st_dev)
        return path;
    const std::vector<std::string> below = MountTable::mountPointsBelow(path.toStdString(), entries);
    return below.empty() ? QByteArray() : QByteArray::fromStdString(below.front());
}

FileTransfer::Result FileTransfer::copyItem(const QByteArray& source, const QByteArray& destination)
{
    if (isInside(destination, source))
        return Result::failure(EINVAL);
    if (QByteArray point = mountPointWithin(source); !point.isEmpty()) {
        Result refused = Result::failure(EXDEV);
        refused.mountPoint = point;
        return refused;
    }
    beforeCreatingDestination(source, destination);
    CopyRecord record;
    Copier copier([this](const QByteArray& file) { return beforeCopyingFileData(file); });
    int error = copier.copy(source, destination, record);
    if (!error)
        error = applyFolderAttributes(record);
    if (error) {
        record.removeMade();
        return Result::failure(error);
    }
    return {};
}

FileTransfer::Result FileTransfer::moveItem(const QByteArray& from, const QByteArray& to)
{
    if (isInside(to, from))
        return Result::failure(EINVAL);
    if (QByteArray point = mountPointWithin(from); !point.isEmpty()) {
        Result refused = Result::failure(EXDEV);
        refused.mountPoint = point;
        return refused;
    }
    beforeCreatingDestination(from, to);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EXDEV)
        return Result::failure(errno);

    CopyRecord record;
    Copier copier([this](const QByteArray& file) { return beforeCopyingFileData(file); });
    int error = copier.copy(from, to, record);
    if (!error)
        error = applyFolderAttributes(record);
    if (error) {
        record.removeMade();
        return Result::failure(error);
    }
    QByteArrayList remaining;
    if (const int removeError = removeCopiedSource(record, remaining)) {
        Result kept = Result::failure(removeError);
        kept.copyKept = true;
        kept.remaining = remaining;
        return kept;
    }
    return {};
}

int FileTransfer::beforeCopyingFileData(const QByteArray&)
{
    return 0;
}

void FileTransfer::beforeCreatingDestination(const QByteArray&, const QByteArray&) { }
