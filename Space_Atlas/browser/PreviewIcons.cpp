/*
 * Chooses between folder and file-type icons and turns an icon into an image.
 */
#include "Space_Atlas/browser/PreviewIcons.h"

#include "Space_Atlas/browser/FileTypeIcons.h"
#include "Space_Atlas/browser/FolderIconsManager.h"

#include <QFileInfo>

QIcon PreviewIcons::iconForFile(const QString& path)
{
    if (QFileInfo(path).isDir())
        return FolderIconsManager::getIconForPath(path, false);
    return FileTypeIcons::iconForFileName(path);
}

QIcon PreviewIcons::iconForFileType(const QString& extension)
{
    // The lookup takes a file name, so the extension is given a made-up stem: "png" becomes
    // "file.png".
    return FileTypeIcons::iconForFileName(QStringLiteral("file.") + extension);
}

QImage PreviewIcons::toImage(const QIcon& icon)
{
    return icon.pixmap(QSize(pictureSide, pictureSide)).toImage();
}
