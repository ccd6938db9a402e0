/*
 * Creates the root node of a volume scan inside the tree's main arena.
 */
#include "Space_Atlas/scan/VolumeSystemItem.h"

#include "Space_Atlas/scan/FileSystemTree.h"

#include <QFile>

VolumeSystemItem::VolumeSystemItem(std::int64_t diskSize, std::int64_t diskFreeSize)
    : FolderSystemItem(FileSystemItemKind::Volume, nullptr, 0, false, 0, false, false)
    , m_volSize(diskSize)
    , m_volFreeSize(diskFreeSize)
    , m_volAvailableSize(diskFreeSize)
{
}

VolumeSystemItem* VolumeSystemItem::initWithPath(
    FileSystemTree& tree, const QByteArray& path, std::int64_t diskSize, std::int64_t diskFreeSize)
{
    return allocateNode<VolumeSystemItem>(tree.mainArena(), path, diskSize, diskFreeSize);
}
