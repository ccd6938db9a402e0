/*
 * Opens folders as descriptors that the handle owns, splitting a path too long for one call and
 * passing each opened folder to the next openat as its base. openHolder cuts off the last
 * component and hands the rest to open, while entryNames and procPath start from a descriptor that
 * is already open.
 */
#include "platform/FolderHandle.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <unistd.h>

namespace platform {

FolderHandle::~FolderHandle()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept
{
    // Without this test a self-move would close the descriptor and then store its dead number
    // again.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.release();
    }
    return *this;
}

int FolderHandle::release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

FolderHandle FolderHandle::open(const QByteArray& path, int base, int flags)
{
    const int openFlags = flags | O_DIRECTORY | O_CLOEXEC;
    // PATH_MAX counts the terminating NUL, so a path of exactly that many bytes is already too
    // long.
    if (path.size() < PATH_MAX) {
        FolderHandle folder(::openat(base, path.isEmpty() ? "." : path.constData(), openFlags));
        return folder;
    }
    // Pieces of whole components, each shorter than PATH_MAX; the last one gets `flags`.
    QByteArray rest = path;
    while (rest.size() > 1 && rest.endsWith('/'))
        rest.chop(1);
    FolderHandle current;
    int at = base;
    qsizetype start = 0;
    if (rest.startsWith('/')) {
        current = FolderHandle(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!current.isValid())
            return {};
        at = current.fd();
        start = 1;
    }
    while (start < rest.size()) {
        // The longest run of whole components that fits.
        qsizetype cut = -1;
        for (qsizetype next = start; next < rest.size();) {
            qsizetype slash = rest.indexOf('/', next);
            if (slash < 0)
                slash = rest.size();
            if (slash - start >= PATH_MAX)
                break;
            // With a PATH_MAX of 4096, start 0 and slashes at 4000 and 4200, the second run is too
            // long: cut stays 4000 and the next piece starts at 4001.
            cut = slash;
            next = slash + 1;
        }
        // Still -1 when even the first component does not fit, which no splitting can cure.
        if (cut < 0) {
            errno = ENAMETOOLONG;
            return {};
        }
        const QByteArray piece = rest.mid(start, cut - start);
        const bool last = cut >= rest.size();
        FolderHandle next(::openat(at, piece.isEmpty() ? "." : piece.constData(),
            (last ? flags : O_PATH) | O_DIRECTORY | O_CLOEXEC));
        if (!next.isValid())
            return {};
        // The move closes the folder before this one, so `at` has to be read again from the new
        // handle.
        current = std::move(next);
        at = current.fd();
        start = cut + 1;
    }
    return current;
}

FolderHandle FolderHandle::openHolder(const QByteArray& path, QByteArray& name, int base)
{
    QByteArray trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith('/'))
        trimmed.chop(1);
    // "/a/b/" is trimmed to "/a/b", giving the name "b" and the folder "/a". A bare "b" has no
    // slash and is held by `base`; "/b" has its slash at 0 and is held by "/".
    const qsizetype slash = trimmed.lastIndexOf('/');
    name = trimmed.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..") {
        errno = EINVAL;
        return {};
    }
    if (slash < 0)
        return FolderHandle(::openat(base, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    return open(slash == 0 ? QByteArray("/") : trimmed.left(slash), base);
}

QByteArrayList FolderHandle::entryNames(int fd, int& error)
{
    QByteArrayList names;
    error = 0;
    // A listing of its own: the descriptor given keeps its position.
    const int listingFd = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listingFd >= 0 ? ::fdopendir(listingFd) : nullptr;
    if (!listing) {
        // Saved before close, which may overwrite errno.
        error = errno;
        if (listingFd >= 0)
            ::close(listingFd);
        return names;
    }
    for (;;) {
        // readdir returns null both at the end and on failure; clearing errno before each call
        // tells them apart. After a failure the names read so far are still returned.
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (!entry) {
            error = errno;
            break;
        }
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(listing);
    return names;
}

QByteArray FolderHandle::procPath(const QByteArray& name) const
{
    // Descriptor 7 and the name "x" give "/proc/self/fd/7/x", which holds only while this handle
    // keeps the descriptor open.
    QByteArray path = "/proc/self/fd/" + QByteArray::number(m_fd);
    if (!name.isEmpty())
        path += '/' + name;
    return path;
}

} // namespace platform
