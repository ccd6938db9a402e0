/*
 * Both overloads just build a QImageReader; boundedRead checks the declared size before decoding
 * and the real size after it.
 */
#include "Space_Atlas/browser/BoundedImageReader.h"

#include <QImageReader>

namespace {

QImage boundedRead(QImageReader& reader, const QSize& maxPixels)
{
    reader.setAllocationLimit(BoundedImageReader::allocationLimitMB);
    reader.setAutoTransform(true);
    // An invalid size means the format does not tell it in advance; the allocation limit and the
    // scaling after the read still apply.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > BoundedImageReader::maxSourcePixels)
        return QImage();
    // Integer scaling can reach zero: 4000 x 10 fitted into 100 x 100 gives 100 x 0, which
    // expandedTo raises to 100 x 1.
    if (size.isValid() && (size.width() > maxPixels.width() || size.height() > maxPixels.height()))
        reader.setScaledSize(size.scaled(maxPixels, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return image;
    // Decoders without scaled reading hand back the full image; the caller asked for less.
    if (image.width() > maxPixels.width() || image.height() > maxPixels.height())
        image = image.scaled(maxPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

QImage BoundedImageReader::read(const QString& path, const QSize& maxPixels)
{
    QImageReader reader(path);
    return boundedRead(reader, maxPixels);
}

QImage BoundedImageReader::read(QIODevice& device, const QSize& maxPixels)
{
    QImageReader reader(&device);
    return boundedRead(reader, maxPixels);
}
