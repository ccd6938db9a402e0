#include "Space_Atlas/browser/PreviewThumbnails.h"

#include "Space_Atlas/browser/BoundedImageReader.h"
#include "Space_Atlas/browser/FreedesktopThumbnails.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

QImage PreviewThumbnails::noFileImage(const QSize& pixels)
{
    QSvgRenderer renderer(QStringLiteral(":/images/icon_no_file.svg"));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage PreviewThumbnails::imageWithPreviewOfFileAtUrl(const QUrl& url, const QSizeF& points)
{
    const QSize pixels = (points * scaleFactor).toSize();
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return noFileImage(pixels);
    QImage image = FreedesktopThumbnails::find(path, pixels);
    if (image.isNull() && QFileInfo(path).isFile())
        image = BoundedImageReader::read(path, pixels);
    return image;
}
