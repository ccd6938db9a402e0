/*
 * Tries each source in a fixed order and returns the first image that loads; the blank one at the
 * end lets callers draw the result without a null check.
 */
#include "VLCommonCocoaControls/GAHelpPictureImage.h"

#include "VLCommonCocoaControls/ApplicationIconImage.h"

ImagePtr helpPictureImage(const QString& name)
{
    // The .svg is tried before the .png, so it wins where both exist.
    for (const char* suffix : { ".svg", ".png" }) {
        if (ImagePtr image = Image::fromFile(
                QStringLiteral(":/VLCommonCocoaControls/images/") + name + QLatin1String(suffix), name))
            return image;
    }
    if (ImagePtr image = Image::named(name))
        return image;
    if (ImagePtr icon = ApplicationIconImage::image())
        return icon;
    QImage blank(10, 10, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return std::make_shared<Image>(QSizeF(10, 10), QList<QImage> { blank }, false, name);
}
