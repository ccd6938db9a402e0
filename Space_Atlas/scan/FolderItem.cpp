#include "Space_Atlas/scan/FolderItem.h"

FolderItem::FolderItem(
    const QByteArray& path, const QString& name, std::int64_t size, std::int64_t nfreesize, std::int64_t nodes)
    : TopLevelItem(path, name, size, nfreesize, nodes)
{
}

QIcon FolderItem::provideIconWithActive(bool active) const
{
    return folderIcon(displayPath(), active);
}

QIcon FolderItem::privateIcon() const
{
    if (!m_privateIcon)
        m_privateIcon = provideIconWithActive(false);
    return *m_privateIcon;
}

void FolderItem::setPrivateIcon(QIcon icon)
{
    m_privateIcon = std::move(icon);
}
