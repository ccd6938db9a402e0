#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The desktop icons the preview answers with while, or instead of, reading a file.
// Main thread only.
namespace PreviewIcons {

// Pixels of the pictures the preview shows (150 points at two pixels a point).
inline constexpr int pictureSide = 300;

// The icon of the item at `path`: a folder's image for a folder, else its type's icon.
QIcon iconForFile(const QString& path);
// The generic icon of the file type the extension names; no file is read.
QIcon iconForFileType(const QString& extension);
QImage toImage(const QIcon& icon);

} // namespace PreviewIcons
