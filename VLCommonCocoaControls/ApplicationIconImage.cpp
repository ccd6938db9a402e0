#include "VLCommonCocoaControls/ApplicationIconImage.h"

#include <QGuiApplication>
#include <QIcon>

namespace ApplicationIconImage {

namespace {

// The point size the alert shows the icon at; a 2x representation keeps it sharp.
constexpr int iconSide = 76;

} // namespace

ImagePtr image()
{
    const QIcon icon = QGuiApplication::windowIcon();
    if (!icon.isNull()) {
        QList<QImage> representations;
        for (int scale : { 1, 2 }) {
            QImage pixels = icon.pixmap(QSize(iconSide * scale, iconSide * scale)).toImage();
            if (pixels.isNull())
                continue;
            pixels.setDevicePixelRatio(qreal(pixels.width()) / iconSide);
            representations << pixels;
        }
        if (!representations.isEmpty())
            return std::make_shared<Image>(
                QSizeF(iconSide, iconSide), representations, false, QStringLiteral("AppIcon"));
    }
    return Image::named(QStringLiteral("AppIcon"));
}

} // namespace ApplicationIconImage
