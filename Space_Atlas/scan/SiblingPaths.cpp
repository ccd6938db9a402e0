#include "Space_Atlas/scan/SiblingPaths.h"

#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"

QByteArray SiblingPaths::of(const FileSystemItem& item)
{
    const FolderSystemItem* folder = item.getParent();
    const std::string_view name = item.nameBytes();
    // An item cut from its tree knows its path apart, and a nameless one stands at its folder's.
    if (!folder || name.empty() || item.kind() == FileSystemItemKind::Orphan
        || folder->kind() == FileSystemItemKind::Orphan)
        return item.fullPath();
    if (folder != m_folder) {
        m_folder = folder;
        m_folderPath = folder->fullPath();
        if (m_folderPath.isEmpty() || !m_folderPath.endsWith('/'))
            m_folderPath.append('/');
    }
    QByteArray path;
    path.reserve(m_folderPath.size() + qsizetype(name.size()));
    path.append(m_folderPath);
    path.append(QByteArrayView(name.data(), qsizetype(name.size())));
    return path;
}
