/*
 * Answers questions about an entry by asking the system at each call; nothing is remembered, so an
 * answer can be outdated by the time it is used. Where a method returns an optional,
 * existsAsFolder, volumeOf and isWritable leave it empty when the entry cannot be looked at, while
 * mayDelete and hasTrash turn that failure into false. volumeOf finds the mount that holds the
 * entry, and hasTrash takes such a volume to look for a trash at its root.
 */
#include "Space_Atlas/operations/SystemRemovalFileFacts.h"

#include "Space_Atlas/scan/MountTable.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/tasks/FileImmutableFlag.h"
#include "platform/LocalPath.h"
#include "platform/Trash.h"

#include <QFile>

#include <cstdlib>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Follows symbolic links; a failed lookup counts as no folder.
bool systemRemovalFactsIsFolder(const QByteArray& path)
{
    struct stat status { };
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

QByteArray systemRemovalFactsRealPath(const QByteArray& path)
{
    // With a null buffer realpath allocates the result itself, so it has to be freed here after
    // the copy.
    char* resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

} // namespace

std::shared_ptr<const RemovalFileFacts> RemovalFileFacts::system()
{
    static const std::shared_ptr<const RemovalFileFacts> facts = std::make_shared<SystemRemovalFileFacts>();
    return facts;
}

// A link to a folder counts as a folder. A link whose target is gone still exists, so it gives
// false and not an empty result.
std::optional<bool> SystemRemovalFileFacts::existsAsFolder(const QByteArray& path) const
{
    struct stat status { };
    if (::lstat(path.constData(), &status) != 0)
        return std::nullopt;
    if (S_ISLNK(status.st_mode))
        return systemRemovalFactsIsFolder(path);
    return S_ISDIR(status.st_mode);
}

bool SystemRemovalFileFacts::mayDelete(const QByteArray& path) const
{
    // Removing an entry changes the folder that lists it, so the folder's permissions decide, not
    // those of the entry.
    const QByteArray parent = LocalPath::folderOf(path);
    if (::access(parent.constData(), W_OK | X_OK) != 0)
        return false;
    struct stat folder { };
    if (::stat(parent.constData(), &folder) != 0)
        return false;
    if (!(folder.st_mode & S_ISVTX))
        return true;
    // In a sticky folder only the entry's owner, the folder's owner or root may remove it.
    const uid_t user = ::geteuid();
    struct stat entry { };
    // lstat, so that for a link the owner of the link itself counts, not that of its target.
    if (::lstat(path.constData(), &entry) != 0)
        return false;
    return user == 0 || user == entry.st_uid || user == folder.st_uid;
}

std::optional<RemovalFileFacts::Volume> SystemRemovalFileFacts::volumeOf(const QByteArray& path) const
{
    // The volume of the entry itself, or of the folder that holds a symbolic link.
    struct stat status { };
    if (::lstat(path.constData(), &status) != 0)
        return std::nullopt;
    const QByteArray place = S_ISLNK(status.st_mode) ? LocalPath::folderOf(path) : path;
    if (::stat(place.constData(), &status) != 0)
        return std::nullopt;
    // Mount points are absolute paths without links, so the place must be resolved before the two
    // are compared.
    const QByteArray real = systemRemovalFactsRealPath(place);
    if (real.isEmpty())
        return std::nullopt;
    // The deepest mount of the entry's device whose mount point holds the entry.
    const MountEntry* best = nullptr;
    QByteArray bestPoint;
    const std::vector<MountEntry> entries = MountTable::read();
    for (const MountEntry& entry : entries) {
        // One device can be mounted at several points, so a matching device only makes the entry a
        // candidate.
        if (entry.major != major(status.st_dev) || entry.minor != minor(status.st_dev))
            continue;
        const QByteArray& point = entry.mountPoint;
        // The added slash keeps /mnt/a from holding /mnt/ab. The root is tested apart, since "/"
        // plus a slash would match no resolved path.
        const bool holds = point == "/" || real == point || real.startsWith(point + '/');
        // For /mnt/a/x, the point /mnt/a beats /mnt and /. With equal length it is the same point
        // mounted again, and the later entry in the list wins.
        if (holds && point.size() >= bestPoint.size()) {
            best = &entry;
            bestPoint = point;
        }
    }
    if (!best)
        return std::nullopt;
    Volume volume;
    volume.rootPath = bestPoint;
    struct statvfs space { };
    // Either source is enough for read-only; when statvfs fails, the mount entry alone decides.
    volume.readOnly = best->isReadOnly()
        || (::statvfs(place.constData(), &space) == 0 && (space.f_flag & ST_RDONLY));
    volume.format = best->fsType;
    volume.local = !MountedVolumes::isNetworkFileSystem(volume.format);
    return volume;
}

bool SystemRemovalFileFacts::hasTrash(const QByteArray& path, const Volume& volume) const
{
    struct stat item { };
    if (::lstat(path.constData(), &item) != 0)
        return false;
    // The home trash serves every item on its device (it is made when missing).
    QByteArray existing = platform::Trash::homeTrashPath();
    struct stat homeDevice { };
    // Climbs to the nearest folder that exists, which tells the device a new trash would be on. If
    // even "/" fails, the path becomes empty and ends the loop.
    while (!existing.isEmpty() && ::stat(existing.constData(), &homeDevice) != 0)
        existing = existing == "/" ? QByteArray() : LocalPath::folderOf(existing);
    if (!existing.isEmpty() && homeDevice.st_dev == item.st_dev)
        return true;
    const QByteArray& top = volume.rootPath;
    const QByteArray uid = QByteArray::number(::geteuid());
    // For user 1000 these are .Trash-1000 and .Trash/1000 at the volume's root.
    if (systemRemovalFactsIsFolder(LocalPath::joined(top, ".Trash-" + uid))
        || systemRemovalFactsIsFolder(LocalPath::joined(top, ".Trash/" + uid)))
        return true;
    // Without a trash folder there, one could still be made if the root can be written to.
    return !volume.readOnly && ::access(top.constData(), W_OK | X_OK) == 0;
}

std::optional<bool> SystemRemovalFileFacts::isImmutable(const QByteArray& path) const
{
    return FileImmutableFlag::isImmutable(path);
}

// Follows links, so the target's permission is what counts; empty when there is no target to ask
// about.
std::optional<bool> SystemRemovalFileFacts::isWritable(const QByteArray& path) const
{
    struct stat status { };
    if (::stat(path.constData(), &status) != 0)
        return std::nullopt;
    return ::access(path.constData(), W_OK) == 0;
}
