#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

// Reading the colours a person would see in a grabbed widget.
namespace PixelProbe {

// The widget drawn over an opaque background of `background`.
inline QImage grabOver(QWidget& widget, const QColor& background)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The colour at a point of `child`, in an image of `top`.
inline QColor colorAt(const QImage& image, const QWidget* top, const QWidget* child, QPoint point)
{
    return image.pixelColor(child == top ? point : child->mapTo(top, point));
}

inline bool near(const QColor& actual, const QColor& expected, int tolerance = 40)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace PixelProbe
