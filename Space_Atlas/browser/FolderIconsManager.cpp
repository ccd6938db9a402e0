/*
 * Maps a folder path to an image name, then the name to an icon. imageNameForPath() tries the
 * well-known names, then the home folder, then the general image; getIconForPath() loads the
 * result and falls back when an image is missing.
 */
#include "Space_Atlas/browser/FolderIconsManager.h"

#include "Space_Atlas/browser/VolumeListImages.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>

namespace {

QString resolved(const QString& path)
{
    // The canonical path is empty for a path that does not exist; the cleaned path then stands in.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

} // namespace

QString FolderIconsManager::imageNameForPath(const QString& path)
{
    static const QList<std::pair<QString, QString>> named {
        { QStringLiteral("Applications"), QStringLiteral("applications_folder") },
        { QStringLiteral("Documents"), QStringLiteral("documents_folder") },
        { QStringLiteral("Desktop"), QStringLiteral("desktop_folder") },
        { QStringLiteral("Music"), QStringLiteral("music_folder") },
        { QStringLiteral("Downloads"), QStringLiteral("downloads_folder") },
        { QStringLiteral("Movies"), QStringLiteral("movies_folder") },
        { QStringLiteral("Pictures"), QStringLiteral("pictures_folder") },
    };
    // Cleaning drops a trailing slash, which would leave the file name empty: /data/Music/ gives
    // Music.
    const QString lastComponent = QFileInfo(QDir::cleanPath(path)).fileName();
    // Names are tried before the home folder, so a home folder called Music gets music_folder.
    for (const auto& [component, image] : named) {
        if (lastComponent == component)
            return image;
    }
    // The home folder the volume list's home row stands for: $HOME, as everywhere on Linux.
    if (resolved(path) == resolved(QDir::homePath()))
        return QStringLiteral("home_folder");
    return QStringLiteral("other_folder");
}

QIcon FolderIconsManager::getIconForPath(const QString& path, bool active)
{
    const QString name = imageNameForPath(path);
    // For documents_folder this tries documents_folder_active first, then the plain image below.
    if (active && name != QLatin1String("other_folder")) {
        const QIcon activeIcon = VolumeListImages::named(name + QStringLiteral("_active"));
        if (!activeIcon.isNull())
            return activeIcon;
    }
    const QIcon icon = VolumeListImages::named(name);
    if (!icon.isNull())
        return icon;
    return QFileIconProvider().icon(QFileInfo(path));
}
