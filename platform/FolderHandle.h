#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <fcntl.h>

namespace platform {

// An open descriptor of a folder, closed with the object. Opening goes a piece at a time, so
// a path longer than PATH_MAX (which the kernel refuses in one call) opens as well; every
// later step then names entries relative to the folder (openat, renameat2, unlinkat).
class FolderHandle {
public:
    FolderHandle() = default;
    explicit FolderHandle(int fd)
        : m_fd(fd)
    {
    }
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept
        : m_fd(other.release())
    {
    }
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    int fd() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    int release();

    // The folder at `path`, absolute or relative to `base`, links in it followed as a path
    // lookup follows them. Opened with O_PATH (usable as the folder of *at calls, not for
    // listing) unless `flags` asks for O_RDONLY. Invalid with errno set on failure.
    static FolderHandle open(const QByteArray& path, int base = AT_FDCWD, int flags = O_PATH);
    // The folder that holds the last component of `path`; `name` receives that component.
    // EINVAL for a path without one ("/", "", a name ending in "/." or "/..").
    static FolderHandle openHolder(const QByteArray& path, QByteArray& name, int base = AT_FDCWD);

    // The names in the folder open as `fd` (for reading), without "." and ".."; `error`
    // receives the errno of a failure (0 when the whole listing was read).
    static QByteArrayList entryNames(int fd, int& error);

    // "/proc/self/fd/N/name": a short path for calls that have no *at form (the extended
    // attributes of a link); empty `name` names the folder itself.
    QByteArray procPath(const QByteArray& name = {}) const;

private:
    int m_fd = -1;
};

} // namespace platform
