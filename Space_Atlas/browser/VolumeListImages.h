#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The named images of the volume list as icons and pixmaps.
namespace VolumeListImages {

// The named image (Image::named) as an icon; a null icon when there is none.
QIcon named(const QString& name);

// A copy of `icon` at `size` points with the named mark drawn over it at the right edge,
// 2 points above the bottom edge; a null pixmap for a null icon. A missing mark leaves the
// icon unmarked.
QPixmap marked(const QIcon& icon, const QString& markName, QSize size, qreal devicePixelRatio);

} // namespace VolumeListImages
