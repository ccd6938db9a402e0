/*
 * Deletes the source of a move entry by entry, checking each one just before it goes.
 * removeCopied() compares it with what was recorded while copying; removeMatching() has no such
 * record and walks source and copy side by side through removeAlike(). Both carry on after a
 * failure, answer the first error and leave in place what does not match.
 */
#include "Space_Atlas/operations/MovedSourceRemover.h"

#include "platform/FolderHandle.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

QByteArray linkTarget(int folder, const QByteArray& name)
{
    QByteArray target(PATH_MAX + 1, Qt::Uninitialized);
    // readlinkat() writes no terminating zero, so the returned length sets where the target ends.
    const ssize_t length = ::readlinkat(folder, name.constData(), target.data(), size_t(target.size()));
    return length < 0 ? QByteArray() : target.left(length);
}

// Removes `name` of `source` where `copy` holds `copyName` alike; `relative` names it for the
// entries that remain.
int removeAlike(int source, const QByteArray& name, int copy, const QByteArray& copyName,
    const QByteArray& relative, QByteArrayList& remaining)
{
    struct stat original { };
    struct stat copied { };
    // An entry that is already gone needs no removal and counts as success.
    if (::fstatat(source, name.constData(), &original, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    // Folders need only be of the same kind, since their contents are compared one by one in the
    // recursion. A link is compared by its own size, time and target, not by what it points to.
    const bool alike = ::fstatat(copy, copyName.constData(), &copied, AT_SYMLINK_NOFOLLOW) == 0
        && (original.st_mode & S_IFMT) == (copied.st_mode & S_IFMT)
        && (S_ISDIR(original.st_mode)
            || (original.st_size == copied.st_size && sameTime(original.st_mtim, copied.st_mtim)
                && (!S_ISLNK(original.st_mode) || linkTarget(source, name) == linkTarget(copy, copyName))));
    if (!alike) {
        remaining.append(relative);
        return EBUSY;
    }
    if (!S_ISDIR(original.st_mode)) {
        if (::unlinkat(source, name.constData(), 0) == 0)
            return 0;
        remaining.append(relative);
        return errno;
    }
    const int sourceFolder
        = ::openat(source, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // The copy's folder serves only as a base for looking up names, so O_PATH is enough and needs
    // no read permission on it.
    const int copyFolder
        = ::openat(copy, copyName.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    int failure = 0;
    if (sourceFolder < 0 || copyFolder < 0) {
        failure = errno;
    } else {
        int listingError = 0;
        const QByteArrayList names = platform::FolderHandle::entryNames(sourceFolder, listingError);
        failure = listingError;
        // Remembers where this folder's leftovers begin. If two entries are listed already and two
        // children stay, those land at 2 and 3, and inserting the folder at 2 puts it before them.
        const qsizetype mine = remaining.size();
        for (const QByteArray& entryName : names) {
            const int error = removeAlike(
                sourceFolder, entryName, copyFolder, entryName, relative + '/' + entryName, remaining);
            failure = failure ? failure : error;
        }
        // Tried only when each child went without error. AT_REMOVEDIR refuses a folder that is not
        // empty, so an entry added since the listing keeps it in place.
        if (!failure && ::unlinkat(source, name.constData(), AT_REMOVEDIR) != 0)
            failure = errno;
        if (failure)
            remaining.insert(mine, relative);
    }
    if (sourceFolder >= 0)
        ::close(sourceFolder);
    if (copyFolder >= 0)
        ::close(copyFolder);
    return failure;
}

} // namespace

int MovedSourceRemover::removeCopied(
    int sourceFolder, const std::vector<TreeCopier::ReadEntry>& read, QByteArrayList& remaining)
{
    int failure = 0;
    // Backwards, because a folder is read before its contents: a, a/b, a/b/c is removed as a/b/c,
    // a/b, a.
    for (auto entry = read.rbegin(); entry != read.rend(); ++entry) {
        QByteArray name;
        const platform::FolderHandle folder
            = platform::FolderHandle::openHolder(entry->relative, name, sourceFolder);
        struct stat now { };
        // An entry that has vanished counts as a failure here, unlike in removeAlike(), so an
        // error can be answered with `remaining` empty.
        if (!folder.isValid() || ::fstatat(folder.fd(), name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
            failure = failure ? failure : errno;
            continue;
        }
        // Device and inode show that the name still means the same entry. A folder's size and time
        // are not compared, as removing its children has just changed them.
        const bool unchanged = now.st_dev == entry->device && now.st_ino == entry->inode
            && (entry->folder || (now.st_size == entry->size && sameTime(now.st_mtim, entry->modified)));
        if (!unchanged) {
            failure = failure ? failure : EBUSY;
            continue;
        }
        // Removing a folder keeps one that gained entries during the copy.
        if (::unlinkat(folder.fd(), name.constData(), entry->folder ? AT_REMOVEDIR : 0) != 0)
            failure = failure ? failure : errno;
    }
    // Looks at the disk again, in reading order, so that the list shows what is really there,
    // whatever the reason it stayed.
    if (failure) {
        for (const TreeCopier::ReadEntry& entry : read) {
            struct stat now { };
            QByteArray name;
            const platform::FolderHandle folder
                = platform::FolderHandle::openHolder(entry.relative, name, sourceFolder);
            if (folder.isValid() && ::fstatat(folder.fd(), name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0)
                remaining << entry.relative;
        }
    }
    return failure;
}

int MovedSourceRemover::removeMatching(int sourceFolder, const QByteArray& name, int copyFolder,
    const QByteArray& copyName, QByteArrayList& remaining)
{
    return removeAlike(sourceFolder, name, copyFolder, copyName, name, remaining);
}
