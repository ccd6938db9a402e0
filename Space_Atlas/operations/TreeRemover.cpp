/*
 * Deletes one entry and everything below it, depth first, going on past failures and collecting
 * the paths that would not go. Each level works relative to its parent's open descriptor, and
 * links are unlinked rather than entered.
 */
#include "Space_Atlas/operations/TreeRemover.h"

#include "platform/FolderHandle.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Removes `name` in `folder`; `relative` is its path for the leftovers.
void removeEntry(int folder, const QByteArray& name, const QByteArray& relative, QByteArrayList& leftovers)
{
    struct stat info { };
    if (::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        // An entry that is already gone counts as removed.
        if (errno != ENOENT)
            leftovers.append(relative);
        return;
    }
    if (!S_ISDIR(info.st_mode)) {
        if (::unlinkat(folder, name.constData(), 0) != 0 && errno != ENOENT)
            leftovers.append(relative);
        return;
    }
    // Listing and emptying a folder need its owner's read, write and search bits: mode 0555
    // becomes 0755.
    if ((info.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmodat(folder, name.constData(), (info.st_mode & 07777) | S_IRWXU, 0);
    const int inner = ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner < 0) {
        leftovers.append(relative);
        return;
    }
    int listingError = 0;
    const QByteArrayList names = platform::FolderHandle::entryNames(inner, listingError);
    const qsizetype before = leftovers.size();
    for (const QByteArray& entryName : names)
        removeEntry(inner, entryName, relative + '/' + entryName, leftovers);
    ::close(inner);
    // Inserting at the earlier size puts the folder before its contents: "item/a" becomes "item",
    // "item/a".
    if (::unlinkat(folder, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT)
        leftovers.insert(before, relative);
}

} // namespace

QByteArrayList TreeRemover::remove(int folder, const QByteArray& name)
{
    QByteArrayList leftovers;
    removeEntry(folder, name, name, leftovers);
    return leftovers;
}
