/*
 * Remembers which file a path named when removal began, by device and inode, so that a later look
 * can tell whether that file has left the path.
 */
#include "Space_Atlas/operations/FinderRemoveDataInfo.h"

#include "Space_Atlas/operations/FinderRemoverItem.h"

#include <cerrno>
#include <sys/stat.h>

std::optional<FinderRemoveDataInfo> FinderRemoveDataInfo::buildUsing(
    const std::shared_ptr<FinderRemoverItem>& item)
{
    if (!item || !item->path() || item->path()->isEmpty())
        return std::nullopt;
    struct stat status { };
    // lstat records a symbolic link itself, so removing the link counts even while its target
    // remains.
    if (::lstat(item->path()->constData(), &status) != 0)
        return std::nullopt;
    return FinderRemoveDataInfo(item, *item->path(), status.st_dev, status.st_ino);
}

FinderRemoveDataInfo::FinderRemoveDataInfo(
    std::shared_ptr<FinderRemoverItem> item, QByteArray path, dev_t device, ino_t inode)
    : m_item(std::move(item))
    , m_path(std::move(path))
    , m_device(device)
    , m_inode(inode)
{
}

bool FinderRemoveDataInfo::isGone() const
{
    struct stat status { };
    if (::lstat(m_path.constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    // A new file created at the path after the removal has another inode, so the old item still
    // counts as gone.
    return status.st_dev != m_device || status.st_ino != m_inode;
}
