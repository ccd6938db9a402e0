/*
 * Turns facts about a path into a set of reasons, then reduces that set to one group. The
 * constructor must run the two steps in this order, because the group is worked out from the set
 * alone. Later questions touch no file: isCanBeRemovedPermanently() goes by the group,
 * containsErrorTypes() by the set.
 */
#include "Space_Atlas/operations/FinderRemoverItem.h"

#include "Space_Atlas/operations/RemovalFileFacts.h"

#include "platform/LocalPath.h"

std::optional<FinderRemoverItem::RemoveErrorType> FinderRemoverItem::removeErrorType(int rawValue)
{
    // The upper bound relies on HaventRightToDelete being the last value and on there being no
    // gaps: 9 converts, while -1 and 10 give no type.
    if (rawValue < 0 || rawValue > int(RemoveErrorType::HaventRightToDelete))
        return std::nullopt;
    return RemoveErrorType(rawValue);
}

FinderRemoverItem::FinderRemoverItem(
    std::optional<QByteArray> path, std::shared_ptr<const RemovalFileFacts> facts)
    : m_path(std::move(path))
{
    checkRemoveErrors(facts ? *facts : *RemovalFileFacts::system());
    m_groupType = calculateGroupType();
}

void FinderRemoverItem::checkRemoveErrors(const RemovalFileFacts& facts)
{
    // With no path, an empty one or one that does not exist, the set stays empty, so the group
    // becomes Unknown and the caller's `flag` decides.
    if (!m_path || m_path->isEmpty())
        return;
    const QByteArray& path = *m_path;
    const std::optional<bool> isFolder = facts.existsAsFolder(path);
    if (!isFolder)
        return;
    if (!facts.mayDelete(path))
        m_errorTypes.insert(RemoveErrorType::HaventRightToDelete);

    if (const std::optional<RemovalFileFacts::Volume> volume = facts.volumeOf(path)) {
        if (volume->rootPath != "/" && !facts.hasTrash(path, *volume))
            m_errorTypes.insert(RemoveErrorType::DiskHasntTrash);
        if (volume->readOnly) {
            // The NTFS reason is added only together with this one; calculateGroupType() looks for
            // it only after finding ReadOnlyDisk.
            m_errorTypes.insert(RemoveErrorType::ReadOnlyDisk);
            if (volume->format.toLower().contains(QLatin1String("ntfs")))
                m_errorTypes.insert(RemoveErrorType::ReadOnlyNTFSDisk);
        }
        if (!volume->local)
            m_errorTypes.insert(RemoveErrorType::RemoteDisk);
    }
    if (facts.isImmutable(path) == true)
        m_errorTypes.insert(RemoveErrorType::FileLocked);
    if (*isFolder && facts.isWritable(path) == false)
        m_errorTypes.insert(RemoveErrorType::FolderHasReadOnlyAccess);

    // Removing an entry changes the folder that holds it, so a lock or missing write access there
    // counts as well as the item's own.
    const QByteArray parent = LocalPath::folderOf(path);
    if (facts.isImmutable(parent) == true)
        m_errorTypes.insert(RemoveErrorType::ParentFolderLocked);
    if (facts.isWritable(parent) == false)
        m_errorTypes.insert(RemoveErrorType::ParentFolderHasReadOnlyAccess);
}

FinderRemoverItem::GroupType FinderRemoverItem::calculateGroupType() const
{
    // The first match wins, so the order ranks the reasons. A locked file on a read-only disk
    // becomes ReadOnlyDisk and is refused; testing the lock first would make it LockedFiles, which
    // is accepted.
    if (contains(RemoveErrorType::ReadOnlyDisk))
        return contains(RemoveErrorType::ReadOnlyNTFSDisk) ? GroupType::ReadOnlyNTFSDisk
                                                           : GroupType::ReadOnlyDisk;
    if (contains(RemoveErrorType::RemoteDisk))
        return GroupType::NetworkDisk;
    if (contains(RemoveErrorType::FolderWithHardLink))
        return GroupType::HardLinkFolder;
    if (contains(RemoveErrorType::FileLocked) || contains(RemoveErrorType::ParentFolderLocked))
        return GroupType::LockedFiles;
    if (contains(RemoveErrorType::DiskHasntTrash) || contains(RemoveErrorType::ParentFolderHasReadOnlyAccess)
        || contains(RemoveErrorType::FolderHasReadOnlyAccess))
        return GroupType::ReadOnlyAccess;
    if (contains(RemoveErrorType::HaventRightToDelete))
        return GroupType::HaventRightToDelete;
    return GroupType::Unknown;
}

bool FinderRemoverItem::isCanBeRemovedPermanently(bool flag) const
{
    switch (m_groupType) {
    case GroupType::ReadOnlyAccess:
    case GroupType::LockedFiles:
    case GroupType::HaventRightToDelete:
        return true;
    case GroupType::HardLinkFolder:
    case GroupType::NetworkDisk:
    case GroupType::Unknown:
        return flag;
    case GroupType::ReadOnlyNTFSDisk:
    case GroupType::ReadOnlyDisk:
    case GroupType::NotRemoved:
        return false;
    }
    return false;
}

bool FinderRemoverItem::containsErrorTypes(const std::vector<RemoveErrorType>& types) const
{
    // Each listed type must be present, so an empty list answers true.
    for (RemoveErrorType type : types) {
        if (!contains(type))
            return false;
    }
    return true;
}
