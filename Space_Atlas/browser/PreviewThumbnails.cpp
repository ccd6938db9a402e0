/*
 * Makes a picture of a file by looking for a cached thumbnail before decoding the file itself. A
 * path that is empty or cannot be examined gets the drawn placeholder at the same pixel size.
 */
#include "Space_Atlas/browser/PreviewThumbnails.h"

#include "Space_Atlas/browser/BoundedImageReader.h"
#include "Space_Atlas/browser/FreedesktopThumbnails.h"
#include "platform/LocalPath.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <sys/stat.h>

QImage PreviewThumbnails::noFileImage(const QSize& pixels)
{
    QSvgRenderer renderer(QStringLiteral(":/images/icon_no_file.svg"));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show through wherever the drawing is
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage PreviewThumbnails::imageWithPreviewOfFileAtUrl(const QUrl& url, const QSizeF& points)
{
    // For example, 128 by 96 points become 256 by 192 pixels.
    const QSize pixels = (points * scaleFactor).toSize();
    const QByteArray path = LocalPath::fromUrl(url);
    struct stat info { };
    if (path.isEmpty() || ::stat(path.constData(), &info) != 0)
        return noFileImage(pixels);
    QImage image = FreedesktopThumbnails::find(path, pixels);
    if (QFile file; image.isNull() && LocalPath::openFileForReading(file, path))
        image = BoundedImageReader::read(file, pixels);
    return image;
}
