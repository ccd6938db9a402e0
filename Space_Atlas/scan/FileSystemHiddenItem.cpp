/*
 * Builds the node that stands for several hidden items, in the arena of its parent's tree.
 */
#include "Space_Atlas/scan/FileSystemHiddenItem.h"

#include "Space_Atlas/scan/FolderSystemItem.h"

FileSystemHiddenItem::FileSystemHiddenItem(
    FolderSystemItem* parent, std::int64_t size, std::uint8_t timeCode, bool hidden, bool cloud)
    : FileSystemItem(FileSystemItemKind::Hidden, parent, size, timeCode, hidden, cloud)
{
}

FileSystemHiddenItem* FileSystemHiddenItem::initWithPathSizeNoParent(QByteArrayView name,
    FolderSystemItem* parent, std::int64_t itemsize, std::uint8_t timeCode, bool hidden, bool cloud)
{
    return allocateNode<FileSystemHiddenItem>(
        arenaOf(parent), name, parent, itemsize, timeCode, hidden, cloud);
}

// The size kept in the base stays as it was until recomputeTotal copies the added sum into it.
void FileSystemHiddenItem::addHiddenItem(std::int64_t size)
{
    ++m_mnhiddencount;
    m_addSize += size;
}
