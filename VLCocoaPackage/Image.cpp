/*
 * Loads images from SVG or raster files, finds them by bare name in a list of folders, and chooses
 * what to paint from. A named lookup tries candidate paths through fromFile and, on the
 * application's own thread, keeps the result in a cache; one mutex guards both that cache and the
 * folder list. Drawing uses the vector source if there is one, otherwise the best fitting pixel
 * representation. Images derived by tinting or by pixel size are built from pixels alone, so they
 * draw from those.
 */
#include "VLCocoaPackage/Image.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>

#include <mutex>

namespace {

// Callers hold NamedImages::lock while they use the returned reference, as the list itself has no
// lock.
QStringList& folders()
{
    static QStringList list { QStringLiteral(":/images") };
    return list;
}

// Bounds what a corrupt or hostile file can make us allocate.
constexpr int maxPixelDimension = 8192;

// The images found by name on the main thread, read and rendered once: views ask for theirs
// on every paint. Other threads read their own (an image's vector renderer is not shared
// between threads).
struct NamedImages {
    std::mutex lock;
    QHash<QString, ImagePtr> found;
};

NamedImages& namedImages()
{
    static NamedImages images;
    return images;
}

} // namespace

Image::Image(QSizeF size, QList<QImage> representations, bool isTemplate, QString name)
    : m_size(size)
    , m_representations(std::move(representations))
    , m_isTemplate(isTemplate)
    , m_name(std::move(name))
{
}

ImagePtr Image::fromFile(const QString& path, const QString& name, bool isTemplate)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        auto renderer = std::make_shared<QSvgRenderer>(path);
        const QSize size = renderer->defaultSize();
        // The limit is halved because the 2x rendering doubles each side: a width of 4096 gives
        // 8192 pixels, while 4097 is refused.
        if (!renderer->isValid() || size.isEmpty() || size.width() > maxPixelDimension / 2
            || size.height() > maxPixelDimension / 2)
            return nullptr;
        QList<QImage> representations;
        for (int scale : { 1, 2 }) {
            QImage pixels(size * scale, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialised pixels, so it must be cleared before the drawing is
            // laid over it.
            pixels.fill(Qt::transparent);
            QPainter painter(&pixels);
            renderer->render(&painter);
            painter.end();
            // Set only after rendering: until then one painter unit is one pixel. A 100 x 50
            // drawing rendered at 200 x 100 pixels now counts as 100 x 50 again.
            pixels.setDevicePixelRatio(scale);
            representations.append(pixels);
        }
        auto image = std::make_shared<Image>(QSizeF(size), representations, isTemplate, name);
        // The renderer is attached while the object is still non-const; callers receive it as a
        // pointer to const.
        image->m_vector = renderer;
        return image;
    }
    QImageReader reader(path);
    // The size is asked for before decoding, so an oversized picture is refused before its pixels
    // are allocated. A format that cannot tell its size yields an invalid one, which counts as
    // empty and gives null.
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > maxPixelDimension || size.height() > maxPixelDimension)
        return nullptr;
    const QImage pixels = reader.read();
    if (pixels.isNull())
        return nullptr;
    return std::make_shared<Image>(QSizeF(pixels.size()), QList<QImage> { pixels }, isTemplate, name);
}

ImagePtr Image::named(const QString& name)
{
    // A name is a single path component: "icons/add" gives null instead of reaching into a
    // subfolder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return nullptr;
    NamedImages& images = namedImages();
    const QCoreApplication* application = QCoreApplication::instance();
    // Without an application object this is false, and each call then reads the file afresh.
    const bool cached = application && QThread::currentThread() == application->thread();
    QStringList searched;
    {
        std::lock_guard guard(images.lock);
        if (const auto found = images.found.constFind(name); cached && found != images.found.constEnd())
            return *found;
        // Works on a copy so that the lock is not held while files are read.
        searched = folders();
    }
    for (const QString& folder : searched) {
        for (const char* extension : { ".svg", ".png" }) {
            // Folder order outranks the extension: with folders A and B, A/x.png is taken before
            // B/x.svg.
            if (ImagePtr image = fromFile(folder + QLatin1Char('/') + name + QLatin1String(extension), name)) {
                std::lock_guard guard(images.lock);
                // The folders may have been replaced while the file was being read. Storing the
                // image then would put a result of the old list into the cache that was just
                // cleared.
                if (cached && folders() == searched)
                    images.found.insert(name, image);
                return image;
            }
        }
    }
    // A miss is not remembered, so the next call for this name searches the folders again.
    return nullptr;
}

QStringList Image::namedImageFolders()
{
    std::lock_guard guard(namedImages().lock);
    return folders();
}

void Image::setNamedImageFolders(const QStringList& list)
{
    NamedImages& images = namedImages();
    std::lock_guard guard(images.lock);
    folders() = list;
    // Cleared under the same lock as the change, so no lookup pairs the new folders with images
    // found in the old ones.
    images.found.clear();
}

void Image::draw(QPainter& painter, const QRectF& target) const
{
    if (target.isEmpty())
        return;
    if (m_vector) {
        m_vector->render(&painter, target);
        return;
    }
    if (m_representations.isEmpty())
        return;
    // The smallest representation that covers the target's pixels, else the largest.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // In device pixels: a 20 x 20 target at ratio 2 needs 40 x 40.
    const QSizeF needed = target.size() * ratio;
    const QImage* best = nullptr;
    for (const QImage& candidate : m_representations) {
        const bool covers = candidate.width() >= needed.width() && candidate.height() >= needed.height();
        if (!best) {
            best = &candidate;
            continue;
        }
        const bool bestCovers = best->width() >= needed.width() && best->height() >= needed.height();
        const qreal area = qreal(candidate.width()) * candidate.height();
        const qreal bestArea = qreal(best->width()) * best->height();
        // A covering candidate beats one that falls short; two covering ones compare by smaller
        // area, two short ones by larger, and a tie keeps the earlier. With squares of 16, 32 and
        // 64 pixels, a need of 40 goes 16, 32, 64 and ends at 64; a need of 20 stops at 32.
        if ((covers && (!bestCovers || area < bestArea)) || (!covers && !bestCovers && area > bestArea))
            best = &candidate;
    }
    // Keeps the smoothing hint from leaking into the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, *best);
    painter.restore();
}

ImagePtr Image::tintedTemplateImage(const QColor& color) const
{
    // shared_from_this needs the image to be owned by a shared_ptr already, so one built on the
    // stack cannot be used here.
    if (!m_isTemplate)
        return shared_from_this();
    QList<QImage> tinted;
    for (const QImage& representation : m_representations) {
        QImage copy = representation.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&copy);
        // SourceIn replaces the colour but scales it by the alpha already there: clear pixels stay
        // clear, and half-opaque ones get the tint at half strength.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // The size is in pixels while the painter's units follow the device pixel ratio, so at
        // ratio 2 the rectangle reaches past the image and is clipped.
        painter.fillRect(QRect(QPoint(0, 0), copy.size()), color);
        painter.end();
        tinted.append(copy);
    }
    return std::make_shared<Image>(m_size, tinted, false, m_name);
}

ImagePtr Image::imageWithRepresentationsOfPixelSize(int width, int height) const
{
    QList<QImage> matching;
    for (const QImage& representation : m_representations) {
        if (representation.width() == width && representation.height() == height)
            matching.append(representation);
    }
    if (matching.isEmpty())
        return shared_from_this();
    // The size in points stays the same, so the 2x pixels of a 16-point image, asked for as 32 x
    // 32, still measure 16 points.
    return std::make_shared<Image>(m_size, matching, m_isTemplate, m_name);
}
