/*
 * Moves and copies one item at a time, with both kinds of request meeting in transfer. That first
 * refuses impossible destinations and mount points, then tries a plain rename for a move, and
 * otherwise builds a journaled temporary copy, renames it into place and, for a move, removes the
 * source. The order matters: the journal record spans the life of the temporary name, and the
 * source is touched only after the copy and its final name have been flushed. finishMove repeats
 * just the removal step.
 */
#include "Space_Atlas/operations/FileTransfer.h"

#include "Space_Atlas/operations/MovedSourceRemover.h"
#include "Space_Atlas/operations/PartialCopyJournal.h"
#include "Space_Atlas/operations/TreeCopier.h"
#include "Space_Atlas/operations/TreeRemover.h"
#include "Space_Atlas/scan/MountTable.h"
#include "platform/FolderHandle.h"
#include "platform/LocalPath.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name can be taken again and again while the run works; give up after this many.
constexpr int maxNameAttempts = 100;

// Empty when the path cannot be resolved. realpath allocates the buffer itself, so it has to be
// freed here.
QByteArray canonical(const QByteArray& path)
{
    char* resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

// Renames `fromName` of one folder to `toName` of another without replacing anything; a
// taken name is followed by the next one `nextName` offers. `toName` ends as the name used.
int renameToFreeName(int fromFolder, const QByteArray& fromName, int toFolder, QByteArray& toName,
    const FileTransfer::NextName& nextName)
{
    for (int attempt = 0; attempt < maxNameAttempts; ++attempt) {
        // The kernel checks for a taken name and renames in one step, so no other process can slip
        // a file in between. If "a" is taken and nextName offers "b", the next round tries "b";
        // without a nextName the first EEXIST is final.
        if (::renameat2(fromFolder, fromName.constData(), toFolder, toName.constData(), RENAME_NOREPLACE)
            == 0)
            return 0;
        if (errno != EEXIST || !nextName)
            return errno;
        toName = nextName(toName);
        if (toName.isEmpty())
            return EEXIST;
    }
    return EEXIST;
}

QByteArrayList inFolder(const QByteArray& folder, const QByteArrayList& relatives)
{
    QByteArrayList paths;
    paths.reserve(relatives.size());
    for (const QByteArray& relative : relatives)
        paths.append(LocalPath::joined(folder, relative));
    return paths;
}

// Flushes a folder's own entries (a name just renamed into it) to its disk.
void syncFolder(int folder)
{
    // Opened again for reading because a FolderHandle can hold an O_PATH descriptor, which fsync
    // rejects.
    const int readable = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable >= 0) {
        ::fsync(readable);
        ::close(readable);
    }
}

} // namespace

bool FileTransfer::nothingAt(const QByteArray& path)
{
    QByteArray name;
    const platform::FolderHandle folder = platform::FolderHandle::openHolder(path, name);
    // A missing holding folder also means nothing is there. Other failures, such as a denied
    // permission, answer false, so an item that merely cannot be seen is not taken for vanished.
    if (!folder.isValid())
        return errno == ENOENT;
    struct stat info { };
    return ::fstatat(folder.fd(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
}

bool FileTransfer::isInside(const QByteArray& destination, const QByteArray& source)
{
    QByteArray name;
    const platform::FolderHandle sourceFolder = platform::FolderHandle::openHolder(source, name);
    struct stat item { };
    if (!sourceFolder.isValid()
        || ::fstatat(sourceFolder.fd(), name.constData(), &item, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISDIR(item.st_mode))
        return false;
    // Up from the destination's folder through "..", which knows no links, to the root.
    platform::FolderHandle folder = platform::FolderHandle::open(LocalPath::folderOf(destination));
    // For source /a/b and destination /a/b/c/d the walk starts at /a/b/c and matches at /a/b by
    // device and inode. At the root ".." leads back to the same folder, which ends the loop.
    while (folder.isValid()) {
        struct stat here { };
        if (::fstat(folder.fd(), &here) != 0)
            return false;
        if (here.st_dev == item.st_dev && here.st_ino == item.st_ino)
            return true;
        platform::FolderHandle parent(::openat(folder.fd(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat above { };
        if (!parent.isValid() || ::fstat(parent.fd(), &above) != 0
            || (above.st_dev == here.st_dev && above.st_ino == here.st_ino))
            return false;
        folder = std::move(parent);
    }
    return false;
}

QByteArray FileTransfer::mountPointWithin(const QByteArray& path)
{
    QByteArray name;
    const platform::FolderHandle holder = platform::FolderHandle::openHolder(path, name);
    struct stat info { };
    if (!holder.isValid() || ::fstatat(holder.fd(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISDIR(info.st_mode))
        return {};
    // The device changes at a mount point (the table may be missing, without /proc).
    struct stat parent { };
    // Comparing the item with its holding folder finds a mounted volume without needing the mount
    // table.
    if (::fstat(holder.fd(), &parent) == 0 && parent.st_dev != info.st_dev)
        return path;
    const std::vector<MountEntry> entries = MountTable::read();
    // A bind mount keeps the device; the table knows it. A path beyond PATH_MAX has no
    // canonical form, and no mount point (mounting takes a path).
    if (const QByteArray real = canonical(path); !real.isEmpty()) {
        for (const MountEntry& entry : entries) {
            // Answers with the caller's own spelling, not the resolved one from the table, which
            // differs when the path runs through a link.
            if (entry.mountPoint == real)
                return path;
        }
    }
    const std::vector<std::string> below = MountTable::mountPointsBelow(path.toStdString(), entries);
    return below.empty() ? QByteArray() : QByteArray::fromStdString(below.front());
}

FileTransfer::Result FileTransfer::copyItem(
    const QByteArray& source, const QByteArray& destination, const NextName& nextName)
{
    return transfer(false, source, destination, nextName);
}

FileTransfer::Result FileTransfer::moveItem(
    const QByteArray& source, const QByteArray& destination, const NextName& nextName)
{
    return transfer(true, source, destination, nextName);
}

FileTransfer::Result FileTransfer::transfer(
    bool move, const QByteArray& source, const QByteArray& destination, const NextName& nextName)
{
    // Without this check a copy could descend into the temporary copy it is itself creating inside
    // the source.
    if (isInside(destination, source))
        return Result::failure(EINVAL);
    if (QByteArray point = mountPointWithin(source); !point.isEmpty()) {
        Result refused = Result::failure(EXDEV);
        refused.mountPoint = point;
        return refused;
    }
    QByteArray sourceName;
    const platform::FolderHandle sourceFolder = platform::FolderHandle::openHolder(source, sourceName);
    if (!sourceFolder.isValid())
        return Result::failure(errno);
    QByteArray name;
    const platform::FolderHandle destinationFolder = platform::FolderHandle::openHolder(destination, name);
    if (!destinationFolder.isValid())
        return Result::failure(errno);
    const QByteArray folderPath = LocalPath::folderOf(destination);
    beforeCreatingDestination(source, destination);

    Result result;
    if (move) {
        const int error
            = renameToFreeName(sourceFolder.fd(), sourceName, destinationFolder.fd(), name, nextName);
        // Only EXDEV goes on to copying; success and every other error end the move here. On
        // success `name` holds the name actually taken, which nextName may have changed.
        if (error != EXDEV) {
            result.error = error;
            if (!error)
                result.placedAt = LocalPath::joined(folderPath, name);
            return result;
        }
    }

    const QByteArray temporary = PartialCopyJournal::temporaryName();
    // Recorded before the copier creates anything, so a run that dies at any later point leaves a
    // record of the temporary name.
    const QByteArray record = PartialCopyJournal::begin(folderPath, temporary);
    TreeCopier copier(
        LocalPath::folderOf(source), [this](const QByteArray& file) { return beforeCopyingFileData(file); });
    int error = copier.copy(sourceFolder.fd(), sourceName, destinationFolder.fd(), temporary);
    if (!error && move) {
        // The copy is on its disk before any of the source goes.
        const int readable = ::openat(destinationFolder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // syncfs flushes the whole file system holding the copy, covering all its files in one
        // call. errno is saved before close, which could overwrite it.
        if (readable < 0 || ::syncfs(readable) != 0)
            error = errno;
        if (readable >= 0)
            ::close(readable);
    }
    if (!error)
        error = renameToFreeName(destinationFolder.fd(), temporary, destinationFolder.fd(), name, nextName);
    // A final rename that finds no free name also lands here, so even a complete copy is removed
    // again and the source stays whole.
    if (error) {
        result.error = error;
        result.leftovers = inFolder(folderPath, TreeRemover::remove(destinationFolder.fd(), temporary));
        PartialCopyJournal::end(record);
        return result;
    }
    PartialCopyJournal::end(record);
    result.placedAt = LocalPath::joined(folderPath, name);
    if (!move)
        return result;

    // The final rename came after syncfs, so the new name needs its own flush before the source is
    // removed.
    syncFolder(destinationFolder.fd());
    QByteArrayList remaining;
    // copier.read() hands over what the copier read, limiting the removal to those entries. On
    // failure the result carries an error and placedAt together, so callers must check copyKept
    // before treating the move as lost.
    if (const int removeError
        = MovedSourceRemover::removeCopied(sourceFolder.fd(), copier.read(), remaining)) {
        result.error = removeError;
        result.copyKept = true;
        result.remaining = inFolder(LocalPath::folderOf(source), remaining);
    }
    return result;
}

FileTransfer::Result FileTransfer::finishMove(const QByteArray& source, const QByteArray& copy)
{
    QByteArray sourceName;
    const platform::FolderHandle sourceFolder = platform::FolderHandle::openHolder(source, sourceName);
    QByteArray copyName;
    const platform::FolderHandle copyFolder = platform::FolderHandle::openHolder(copy, copyName);
    if (!sourceFolder.isValid() || !copyFolder.isValid())
        return Result::failure(errno);
    Result result;
    result.placedAt = copy;
    QByteArrayList remaining;
    // No copier record exists for a retry, so the source is matched against the copy itself.
    // placedAt is already set, as the copy stays in place whatever the removal answers.
    if (const int error = MovedSourceRemover::removeMatching(
            sourceFolder.fd(), sourceName, copyFolder.fd(), copyName, remaining)) {
        result.error = error;
        result.copyKept = true;
        result.remaining = inFolder(LocalPath::folderOf(source), remaining);
    }
    return result;
}

int FileTransfer::beforeCopyingFileData(const QByteArray&)
{
    // Zero lets the copy go on.
    return 0;
}

void FileTransfer::beforeCreatingDestination(const QByteArray&, const QByteArray&) { }
