/*
 * Picks an icon by kind of item: plain folders are passed to FolderIconsManager, while files and
 * packages go through a cache keyed by MIME type name, which themeIconForType() fills on a miss.
 */
#include "Space_Atlas/browser/FileTypeIcons.h"

#include "Space_Atlas/browser/FolderIconsManager.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QFileIconProvider>
#include <QMimeDatabase>

namespace {

QIcon themeIconForType(const QMimeType& type)
{
    // Goes from the exact theme icon to the generic one, then to the platform's plain file icon.
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = QFileIconProvider().icon(QFileIconProvider::File);
    return icon;
}

} // namespace

QIcon FileTypeIcons::iconForItem(const FileSystemItem& item)
{
    if (item.isDir() && !item.isPack())
        return FolderIconsManager::getIconForPath(item.displayPath(), false);
    // The type comes from the name alone.
    return iconForFileName(item.displayPath());
}

QIcon FileTypeIcons::iconForFileName(const QString& path)
{
    // A static hash without a lock, hence the single thread.
    static QHash<QString, QIcon> byType;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    const auto found = byType.constFind(type.name());
    if (found != byType.cend())
        return *found;
    const QIcon icon = themeIconForType(type);
    byType.insert(type.name(), icon);
    return icon;
}
