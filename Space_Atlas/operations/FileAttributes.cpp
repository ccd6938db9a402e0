/*
 * Carries extended attributes, ownership, permissions and times from one file-system entry to
 * another. Small helpers choose between the descriptor call and the call by name, so the copying
 * code above them handles both kinds of entry alike. Failures come back as errno values, and those
 * meaning that the target cannot keep an attribute are passed over.
 */
#include "Space_Atlas/operations/FileAttributes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

bool attributeNotKept(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP || error == EPERM;
}

// A path that reaches a named entry without following it: its folder through /proc.
QByteArray procPathOf(const FileAttributes::Entry& entry)
{
    // The l*xattr calls used here take a path, not a folder descriptor. For folder 7 and name
    // "pipe" this gives /proc/self/fd/7/pipe: the descriptor part leads into the open folder, and
    // the call leaves a link at the end unfollowed.
    return "/proc/self/fd/" + QByteArray::number(entry.folder) + '/' + entry.name;
}

ssize_t listNames(const FileAttributes::Entry& entry, char* buffer, size_t size)
{
    return entry.fd >= 0 ? ::flistxattr(entry.fd, buffer, size)
                         : ::llistxattr(procPathOf(entry).constData(), buffer, size);
}

ssize_t readValue(const FileAttributes::Entry& entry, const QByteArray& name, void* buffer, size_t size)
{
    return entry.fd >= 0 ? ::fgetxattr(entry.fd, name.constData(), buffer, size)
                         : ::lgetxattr(procPathOf(entry).constData(), name.constData(), buffer, size);
}

int writeValue(const FileAttributes::Entry& entry, const QByteArray& name, const QByteArray& value)
{
    return entry.fd >= 0 ? ::fsetxattr(entry.fd, name.constData(), value.constData(), size_t(value.size()), 0)
                         : ::lsetxattr(procPathOf(entry).constData(), name.constData(), value.constData(),
                             size_t(value.size()), 0);
}

} // namespace

int FileAttributes::copyExtendedAttributes(const Entry& from, const Entry& to)
{
    // A zero size asks only for the length needed. The list can shrink before the second call,
    // hence the truncation after it; if it has grown, that call fails with ERANGE, which is
    // returned.
    ssize_t length = listNames(from, nullptr, 0);
    if (length < 0)
        return attributeNotKept(errno) ? 0 : errno;
    if (length == 0)
        return 0;
    QByteArray names(length, Qt::Uninitialized);
    length = listNames(from, names.data(), size_t(names.size()));
    if (length < 0)
        return attributeNotKept(errno) ? 0 : errno;
    names.truncate(length);
    // Each name ends in a NUL, so "user.a\0user.b\0" splits into two names and an empty last part,
    // which is skipped.
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        ssize_t size = readValue(from, name, nullptr, 0);
        if (size < 0) {
            if (errno == ENODATA)
                continue; // removed since the list was read
            return errno;
        }
        QByteArray value(size, Qt::Uninitialized);
        size = readValue(from, name, value.data(), size_t(value.size()));
        if (size < 0)
            return errno;
        value.truncate(size);
        if (writeValue(to, name, value) != 0 && !attributeNotKept(errno))
            return errno;
    }
    return 0;
}

int FileAttributes::apply(const Entry& from, const Entry& to, const struct stat& info)
{
    if (const int error = copyExtendedAttributes(from, to))
        return error;

    const bool link = S_ISLNK(info.st_mode);
    auto changeOwner = [&](uid_t uid, gid_t gid) {
        return to.fd >= 0 ? ::fchown(to.fd, uid, gid)
                          : ::fchownat(to.folder, to.name.constData(), uid, gid, AT_SYMLINK_NOFOLLOW);
    };
    // A user may not give a file away; then at least the group, when the user is in it.
    if (changeOwner(info.st_uid, info.st_gid) != 0) {
        if (errno != EPERM && errno != EINVAL)
            return errno;
        // A uid of -1 leaves the owner unchanged. The result is ignored, so a group that cannot be
        // set does not fail the copy.
        changeOwner(uid_t(-1), info.st_gid);
    }

    if (!link) {
        // Drops the file type and keeps the permission, set-ID and sticky bits: 0100644 becomes
        // 0644. Links are left out because fchmodat with no flags would change the link's target.
        const mode_t mode = info.st_mode & 07777;
        const int changed
            = to.fd >= 0 ? ::fchmod(to.fd, mode) : ::fchmodat(to.folder, to.name.constData(), mode, 0);
        if (changed != 0)
            return errno;
    }

    const timespec times[2] = { info.st_atim, info.st_mtim };
    const int timed = to.fd >= 0 ? ::futimens(to.fd, times)
                                 : ::utimensat(to.folder, to.name.constData(), times, AT_SYMLINK_NOFOLLOW);
    if (timed != 0 && !link)
        return errno;
    return 0;
}
