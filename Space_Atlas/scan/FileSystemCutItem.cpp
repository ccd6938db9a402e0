/*
 * Builds the shrinking or growing file placeholder with kind FileCut, the value by which
 * FileSystemItem finds its drawing coefficient and scales its size.
 */
#include "Space_Atlas/scan/FileSystemCutItem.h"

FileSystemCutItem::FileSystemCutItem(
    FolderSystemItem* parent, std::int64_t size, std::uint8_t timeCode, bool hidden, bool cloud)
    : FileSystemItem(FileSystemItemKind::FileCut, parent, size, timeCode, hidden, cloud)
{
}

FileSystemCutItem* FileSystemCutItem::create(ItemArena& arena, QByteArrayView name, FolderSystemItem* parent,
    std::int64_t size, std::uint8_t timeCode, bool hidden, bool cloud)
{
    return allocateNode<FileSystemCutItem>(arena, name, parent, size, timeCode, hidden, cloud);
}
