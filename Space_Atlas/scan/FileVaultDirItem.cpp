/*
 * Builds an item that carries a second path, its link, as UTF-8 bytes in an arena and turns it
 * back into text when asked.
 */
#include "Space_Atlas/scan/FileVaultDirItem.h"

#include "Space_Atlas/scan/FolderSystemItem.h"

FileVaultDirItem::FileVaultDirItem(FolderSystemItem* parent, std::int64_t size, std::uint8_t timeCode,
    bool hidden, bool cloud, std::string_view linkVolumePath)
    : FileSystemItem(FileSystemItemKind::FileVaultDir, parent, size, timeCode, hidden, cloud)
    , m_linkVolumePath(linkVolumePath)
{
}

FileVaultDirItem* FileVaultDirItem::initWithPathSizeNoParent(QByteArrayView name, FolderSystemItem* parent,
    std::int64_t itemsize, std::uint8_t timeCode, bool hidden, bool cloud, const QString& linkVolumePath)
{
    // Node and link text come from the same arena, so the view kept in the node lives as long as
    // the bytes it points to.
    ItemArena& arena = arenaOf(parent);
    std::string_view link = arena.copyString(linkVolumePath.toUtf8());
    return allocateNode<FileVaultDirItem>(arena, name, parent, itemsize, timeCode, hidden, cloud, link);
}

QString FileVaultDirItem::getVolumeLinkPath() const
{
    return QString::fromUtf8(m_linkVolumePath.data(), qsizetype(m_linkVolumePath.size()));
}
