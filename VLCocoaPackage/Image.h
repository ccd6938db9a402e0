#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;
class Image;

using ImagePtr = std::shared_ptr<const Image>;

// An image as the kit passes it around: shared and unchangeable, with a size in points,
// one or more pixel representations, an optional vector source it is drawn from at any
// size, and a template flag (a template image is a shape to be tinted).
class Image : public std::enable_shared_from_this<Image> {
public:
    Image(QSizeF size, QList<QImage> representations, bool isTemplate = false, QString name = {});

    // An SVG (drawn from its vector data; pixel representations at 1x and 2x) or a raster
    // image file; null when the file is missing or unreadable.
    static ImagePtr fromFile(const QString& path, const QString& name = {}, bool isTemplate = false);
    // The first "<folder>/<name>.svg" or "<folder>/<name>.png" of the named-image folders;
    // null when there is none.
    static ImagePtr named(const QString& name);
    // The application's named-image folders, searched in order; ":/images" by default.
    static QStringList namedImageFolders();
    static void setNamedImageFolders(const QStringList& folders);

    const QString& name() const { return m_name; }
    QSizeF size() const { return m_size; }
    bool isTemplate() const { return m_isTemplate; }
    // Pixel representations in order; each QImage carries its device pixel ratio.
    const QList<QImage>& representations() const { return m_representations; }

    // Draws the image scaled into `target`.
    void draw(QPainter& painter, const QRectF& target) const;

    // A template image filled with `color` in the shape of its opaque parts, as a new
    // image that is no template; any other image is returned itself.
    ImagePtr tintedTemplateImage(const QColor& color) const;
    // A new image holding just the representations of that pixel size, in their order;
    // this image itself when none has it.
    ImagePtr imageWithRepresentationsOfPixelSize(int width, int height) const;

private:
    QSizeF m_size;
    QList<QImage> m_representations;
    bool m_isTemplate;
    QString m_name;
    std::shared_ptr<QSvgRenderer> m_vector;
};
