#include "Space_Atlas/operations/TreeCopier.h"

#include "Space_Atlas/operations/FileAttributes.h"
#include "platform/FolderHandle.h"
#include "platform/LocalPath.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// A descriptor closed with the object.
struct OwnedFd {
    int fd;
    explicit OwnedFd(int value)
        : fd(value)
    {
    }
    ~OwnedFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    // Closes now, for the error that a close may report (a write-back that failed).
    int close() { return ::close(std::exchange(fd, -1)) == 0 ? 0 : errno; }
};

// Opens `name` of `from` for reading, only when it is still the entry looked at (`info`), not
// one put in its place since; `opened` receives its status. -1 with errno on failure.
int openLookedAt(int from, const QByteArray& name, int flags, const struct stat& info, struct stat& opened)
{
    const int fd = ::openat(from, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | flags);
    if (fd < 0)
        return -1;
    const int error = ::fstat(fd, &opened) != 0                        ? errno
        : opened.st_dev != info.st_dev || opened.st_ino != info.st_ino ? EBUSY
                                                                       : 0;
    if (error) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool kernelCannotCopy(int error)
{
    return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EBADF;
}

// Copies `length` bytes at `offset` of one file to the same offset of the other: in the
// kernel where it can, else by reading and writing. A file that shrank ends the range early.
int copyRange(int from, int to, off_t offset, off_t length)
{
    off_t in = offset;
    off_t out = offset;
    off_t left = length;
    while (left > 0) {
        const ssize_t copied
            = ::copy_file_range(from, &in, to, &out, size_t(std::min<off_t>(left, 1 << 30)), 0);
        if (copied > 0) {
            left -= copied;
            continue;
        }
        if (copied == 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (!kernelCannotCopy(errno))
            return errno;
        break;
    }
    static constexpr size_t chunk = 1 << 20;
    std::vector<char> buffer(size_t(std::min<off_t>(left, off_t(chunk))));
    while (left > 0) {
        const ssize_t got
            = ::pread(from, buffer.data(), size_t(std::min<off_t>(left, off_t(buffer.size()))), in);
        if (got == 0)
            return 0;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        for (ssize_t written = 0; written < got;) {
            const ssize_t n = ::pwrite(to, buffer.data() + written, size_t(got - written), out + written);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            written += n;
        }
        in += got;
        out += got;
        left -= got;
    }
    return 0;
}

// Copies the data of a file of `size` bytes, only where the source has data: its holes stay
// holes (a sparse file keeps its few blocks), and the size is set at the end.
int copyFileData(int from, int to, off_t size)
{
    off_t offset = 0;
    while (offset < size) {
        off_t data = ::lseek(from, offset, SEEK_DATA);
        off_t hole = size;
        if (data < 0) {
            if (errno == ENXIO)
                break; // only a hole is left
            if (errno != EINVAL && errno != EOPNOTSUPP)
                return errno;
            data = offset; // the file system cannot tell: everything is data
        } else {
            hole = ::lseek(from, data, SEEK_HOLE);
            if (hole < 0)
                hole = size;
        }
        hole = std::min(hole, size);
        if (data >= size)
            break;
        if (const int error = copyRange(from, to, data, hole - data))
            return error;
        offset = hole;
    }
    return ::ftruncate(to, size) == 0 ? 0 : errno;
}

} // namespace

TreeCopier::TreeCopier(QByteArray sourceFolderPath, BeforeFileData beforeFileData)
    : m_sourceFolderPath(std::move(sourceFolderPath))
    , m_beforeFileData(std::move(beforeFileData))
{
}

int TreeCopier::copy(int from, const QByteArray& name, int to, const QByteArray& toName)
{
    m_destinationRoot = to;
    return copyEntry(from, name, to, toName, name, toName);
}

int TreeCopier::copyEntry(int from, const QByteArray& name, int to, const QByteArray& toName,
    const QByteArray& relative, const QByteArray& madeRelative)
{
    struct stat info { };
    if (::fstatat(from, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    m_read.push_back(
        { relative, S_ISDIR(info.st_mode), info.st_dev, info.st_ino, info.st_size, info.st_mtim });

    // An entry linked from several places in the item becomes one entry with as many links.
    const bool linkable = !S_ISDIR(info.st_mode) && info.st_nlink > 1;
    if (linkable) {
        const auto linked = m_linkedEntries.find({ info.st_dev, info.st_ino });
        if (linked != m_linkedEntries.end()) {
            QByteArray earlierName;
            const platform::FolderHandle earlierFolder
                = platform::FolderHandle::openHolder(linked->second, earlierName, m_destinationRoot);
            if (!earlierFolder.isValid())
                return errno;
            if (::linkat(earlierFolder.fd(), earlierName.constData(), to, toName.constData(), 0) != 0)
                return errno;
            return 0;
        }
    }
    int error = 0;
    if (S_ISREG(info.st_mode))
        error = copyFile(from, name, to, toName, info, relative);
    else if (S_ISDIR(info.st_mode))
        error = copyFolder(from, name, to, toName, info, relative, madeRelative);
    else if (S_ISLNK(info.st_mode))
        error = copyLink(from, name, to, toName, info);
    else
        error = copySpecial(from, name, to, toName, info);
    if (!error && linkable)
        m_linkedEntries.insert({ { info.st_dev, info.st_ino }, madeRelative });
    return error;
}

int TreeCopier::copyFile(int from, const QByteArray& name, int to, const QByteArray& toName,
    const struct stat& info, const QByteArray& relative)
{
    struct stat opened { };
    const OwnedFd source(openLookedAt(from, name, O_NOCTTY, info, opened));
    if (source.fd < 0)
        return errno;
    OwnedFd copy(
        ::openat(to, toName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (copy.fd < 0)
        return errno;
    if (m_beforeFileData) {
        if (const int error = m_beforeFileData(LocalPath::joined(m_sourceFolderPath, relative)))
            return error;
    }
    if (const int error = copyFileData(source.fd, copy.fd, opened.st_size))
        return error;
    if (const int error = FileAttributes::apply(
            FileAttributes::Entry::ofFd(source.fd), FileAttributes::Entry::ofFd(copy.fd), opened))
        return error;
    return copy.close();
}

int TreeCopier::copyFolder(int from, const QByteArray& name, int to, const QByteArray& toName,
    const struct stat& info, const QByteArray& relative, const QByteArray& madeRelative)
{
    struct stat opened { };
    const OwnedFd source(openLookedAt(from, name, O_DIRECTORY, info, opened));
    if (source.fd < 0)
        return errno;
    if (::mkdirat(to, toName.constData(), 0700) != 0)
        return errno;
    const OwnedFd copy(::openat(to, toName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (copy.fd < 0)
        return errno;

    // The listing is read first, so that no descriptor stays open for it while the entries
    // (and their folders) are copied.
    int listingError = 0;
    const QByteArrayList names = platform::FolderHandle::entryNames(source.fd, listingError);
    if (listingError)
        return listingError;
    for (const QByteArray& entryName : names) {
        if (const int error = copyEntry(source.fd, entryName, copy.fd, entryName, relative + '/' + entryName,
                madeRelative + '/' + entryName))
            return error;
    }
    // After the contents: a read-only folder was writable while they were made, and its
    // times are not changed by them any more.
    return FileAttributes::apply(
        FileAttributes::Entry::ofFd(source.fd), FileAttributes::Entry::ofFd(copy.fd), opened);
}

int TreeCopier::copyLink(
    int from, const QByteArray& name, int to, const QByteArray& toName, const struct stat& info)
{
    QByteArray target(qsizetype(info.st_size > 0 ? info.st_size : PATH_MAX) + 1, Qt::Uninitialized);
    const ssize_t length = ::readlinkat(from, name.constData(), target.data(), size_t(target.size()));
    if (length < 0)
        return errno;
    if (length >= target.size())
        return EBUSY; // the link changed since it was looked at
    target.truncate(length);
    if (::symlinkat(target.constData(), to, toName.constData()) != 0)
        return errno;
    return FileAttributes::apply(
        FileAttributes::Entry::ofName(from, name), FileAttributes::Entry::ofName(to, toName), info);
}

int TreeCopier::copySpecial(
    int from, const QByteArray& name, int to, const QByteArray& toName, const struct stat& info)
{
    // Fifos and sockets are made by anyone; device nodes need the right to make them, as
    // for `cp -a`. A socket made so is an inode without a listener, as `cp -a` makes it.
    if (::mknodat(to, toName.constData(), (info.st_mode & S_IFMT) | 0600, info.st_rdev) != 0)
        return errno;
    return FileAttributes::apply(
        FileAttributes::Entry::ofName(from, name), FileAttributes::Entry::ofName(to, toName), info);
}
