/*
 * Splits paths into folder levels and finds the names shown for them. Paths are cleaned first, so
 * a trailing or doubled slash does not upset the comparisons.
 */
#include "Space_Atlas/controls/PathDisplayNames.h"

#include "foundation/DisplayNameCacher.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

QString PathDisplayNames::displayName(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    const QStorageInfo storage(clean);
    // The volume's name counts only when the path is the volume's root and the name is not empty.
    if (storage.isValid() && QDir::cleanPath(storage.rootPath()) == clean && !storage.name().isEmpty())
        return storage.name();
    return DisplayNameCacher::fileManagerDisplayName(clean);
}

QString PathDisplayNames::volumeRoot(const QString& path)
{
    const QStorageInfo storage(QDir::cleanPath(path));
    return storage.isValid() ? QDir::cleanPath(storage.rootPath()) : QStringLiteral("/");
}

QStringList PathDisplayNames::prefixes(const QString& path)
{
    // An empty path or the root itself gives just "/".
    QStringList result { QStringLiteral("/") };
    QString current;
    for (const QString& component : QDir::cleanPath(path).split(u'/', Qt::SkipEmptyParts)) {
        current += u'/' + component;
        result.append(current);
    }
    return result;
}

QString PathDisplayNames::usersFolder()
{
    QString parent = QFileInfo(QDir::cleanPath(QDir::homePath())).path();
    // A home at /home/x gives /home/, while a parent that is already "/" gets no second slash.
    if (!parent.endsWith(u'/'))
        parent += u'/';
    return parent;
}

QString PathDisplayNames::currentUserHomeName()
{
    return QFileInfo(QDir::cleanPath(QDir::homePath())).fileName();
}
