/*
 * Turns named images into Qt icons and stamps a mark on a copy of an icon. Both functions look the
 * image up by name and go on with an empty or unmarked result when it is not there.
 */
#include "Space_Atlas/browser/VolumeListImages.h"

#include "VLCocoaPackage/Image.h"

#include <QPainter>

namespace VolumeListImages {

QIcon named(const QString& name)
{
    const ImagePtr image = Image::named(name);
    if (!image)
        return {};
    QIcon icon;
    for (const QImage& representation : image->representations())
        icon.addPixmap(QPixmap::fromImage(representation));
    return icon;
}

QPixmap marked(const QIcon& icon, const QString& markName, QSize size, qreal devicePixelRatio)
{
    if (icon.isNull())
        return {};
    QPixmap copy = icon.pixmap(size, devicePixelRatio);
    const ImagePtr mark = Image::named(markName);
    if (!mark)
        return copy;
    // Measured in points from the pixmap itself, which may be smaller than the size asked for: a
    // 64-point icon and a 16-point mark put the mark at x = 48, y = 46.
    const QSizeF iconSize = copy.deviceIndependentSize();
    const QSizeF markSize = mark->size();
    QPainter painter(&copy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1.0);
    // 2 points above the bottom edge: the painter's y axis grows downwards.
    const QRectF target(iconSize.width() - markSize.width(), iconSize.height() - 2.0 - markSize.height(),
        markSize.width(), markSize.height());
    mark->draw(painter, target);
    return copy;
}

} // namespace VolumeListImages
