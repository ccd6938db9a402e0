/*
 * Picks a theme icon from the name alone, by folder type or extension, falling back to the type's
 * generic icon.
 */
#include "Space_Atlas/controls/StorageTypeIcons.h"

#include <QMimeDatabase>

QIcon StorageTypeIcons::icon(const QString& name, bool showsAsFolder)
{
    const QMimeDatabase types;
    const QMimeType type = showsAsFolder ? types.mimeTypeForName(QStringLiteral("inode/directory"))
                                         : types.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
}
