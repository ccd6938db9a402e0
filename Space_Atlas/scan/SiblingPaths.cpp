/*
 * Builds an item's path from its folder's path and its own name, keeping the last folder's path
 * for the siblings that follow. Items that no folder names fall back to their own full path.
 */
#include "Space_Atlas/scan/SiblingPaths.h"

#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"

const FolderSystemItem* SiblingPaths::folderNaming(const FileSystemItem& item)
{
    const FolderSystemItem* folder = item.getParent();
    if (!folder || item.nameBytes().empty() || item.kind() == FileSystemItemKind::Orphan
        || folder->kind() == FileSystemItemKind::Orphan)
        return nullptr;
    return folder;
}

QByteArray SiblingPaths::of(const FileSystemItem& item)
{
    const FolderSystemItem* folder = folderNaming(item);
    if (!folder)
        return item.fullPath();
    if (folder != m_folder) {
        // The folder's address is the only key, so an instance must not outlive a change to that
        // folder's path.
        m_folder = folder;
        m_folderPath = folder->fullPath();
        if (m_folderPath.isEmpty() || !m_folderPath.endsWith('/'))
            m_folderPath.append('/');
    }
    const std::string_view name = item.nameBytes();
    QByteArray path;
    path.reserve(m_folderPath.size() + qsizetype(name.size()));
    path.append(m_folderPath);
    path.append(QByteArrayView(name.data(), qsizetype(name.size())));
    return path;
}
