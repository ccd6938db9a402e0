/*
 * Paints images, panels rounded only at the top, and thin gradient borders onto a painter the
 * caller owns. The two panel methods trace their outline clockwise from the lower left with shared
 * corner helpers, and gradient borders go through one of two stroking methods, radial or linear.
 * Without an active painter nothing is drawn. Painter settings changed here are saved and restored
 * around each use, so one call does not affect the next.
 */
#include "VLCommonCocoaControls/VCGDrawer.h"

#include "Space_Atlas/textkit/FigmaColor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {

// A painter that has ended draws nothing and only complains.
bool canDraw(const QPainter* painter)
{
    return painter && painter->isActive();
}

// Upper-left corner arc of `radius` from the left side up to the top side, or a plain
// corner without radius.
void addUpperLeftCorner(QPainterPath& path, qreal left, qreal top, qreal radius)
{
    if (radius <= 0) {
        path.lineTo(left, top);
        return;
    }
    path.lineTo(left, top + radius);
    // Qt counts arc angles counter-clockwise from three o'clock, so 180 is the leftmost point and
    // a sweep of -90 runs clockwise to the top. With left 10, top 20 and radius 8 the arc goes
    // from (10, 28) to (18, 20).
    path.arcTo(QRectF(left, top, 2 * radius, 2 * radius), 180, -90);
}

void addUpperRightCorner(QPainterPath& path, qreal right, qreal top, qreal radius)
{
    if (radius <= 0) {
        path.lineTo(right, top);
        return;
    }
    path.lineTo(right - radius, top);
    // Continues clockwise from the top to the right side: with right 100, top 20 and radius 8,
    // from (92, 20) to (100, 28). The caller's next lineTo then runs down the side from there.
    path.arcTo(QRectF(right - 2 * radius, top, 2 * radius, 2 * radius), 90, -90);
}

} // namespace

void VCGDrawer::drawPopupFill(QPainter* painter, PopupWindowBackgroundStyle style, const QRectF& rect)
{
    if (!canDraw(painter))
        return;
    if (const ImagePtr image = style.fillImage())
        image->draw(*painter, rect);
}

void VCGDrawer::drawTopRoundedPanel(QPainter* painter, const QColor& backdropColor, const QColor& fillColor,
    const QColor& strokeColor, const QRectF& rect, const EdgeInsets& insets, qreal radius)
{
    if (!canDraw(painter))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The backdrop goes first over the whole rect, so it stays visible in the insets and outside
    // the rounded corners.
    painter->fillRect(rect, backdropColor);

    // The edges lie half a unit inside the insets because the stroke, 1 wide, is centred on the
    // path: with a top inset of 4 the path runs at 4.5 and the stroke covers 4 to 5.
    const qreal lower = rect.top() + rect.height() - (insets.bottom + 0.5);
    const qreal upper = rect.top() + insets.top + 0.5;
    const qreal left = insets.left + 0.5;
    const qreal right = rect.width() - (insets.right + 0.5);
    QPainterPath path(QPointF(left, lower));
    addUpperLeftCorner(path, left, upper, radius);
    addUpperRightCorner(path, right, upper, radius);
    path.lineTo(right, lower);
    // A fill closes the path by itself, but a stroke does not: without this line the bottom edge
    // would have no border.
    path.lineTo(left, lower);

    painter->fillPath(path, fillColor);
    painter->strokePath(path, QPen(strokeColor, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->restore();
}

void VCGDrawer::drawImageWithBorder(QPainter* painter, const QString& imageName, const QRectF& rect)
{
    if (!canDraw(painter))
        return;
    // An image that is not found skips only the picture; the border is still drawn.
    if (const ImagePtr image = Image::named(imageName))
        image->draw(*painter, rect);
    strokeRoundedRectWithRadialGradient(painter,
        FigmaColor(FigmaColor::vcg_stroke_gradientcomponent0).color(),
        FigmaColor(FigmaColor::vcg_stroke_gradientcomponent1).color(), rect.width(), rect.height(), 0.5,
        32.0);
}

void VCGDrawer::drawGradientBorder(QPainter* painter, const QColor& firstColor, const QColor& secondColor,
    const QRectF& rect, qreal lineWidth, qreal cornerRadius)
{
    strokeRoundedRectWithRadialGradient(
        painter, firstColor, secondColor, rect.width(), rect.height(), lineWidth, cornerRadius);
}

void VCGDrawer::fillRoundedPanel(
    QPainter* painter, const QRectF& rect, const EdgeInsets& insets, qreal radius, const QColor& fillColor)
{
    if (!canDraw(painter))
        return;
    const qreal width = rect.width();
    const qreal height = rect.height();
    // A quarter unit is half the 0.5 stroke width set in strokePathWithLinearGradient, which keeps
    // the border within the insets. The two values have to change together.
    const qreal left = insets.left + 0.25;
    const qreal right = width - (insets.right + 0.25);
    const qreal top = insets.top + 0.25;
    const qreal end = height - insets.bottom - 0.25;
    QPainterPath path(QPointF(left, end));
    addUpperLeftCorner(path, left, top, radius);
    addUpperRightCorner(path, right, top, radius);
    path.lineTo(right, end);
    path.lineTo(left, end);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, fillColor);
    painter->restore();
    strokePathWithLinearGradient(painter, path, width, height);
}

void VCGDrawer::strokeRoundedRectWithRadialGradient(QPainter* painter, const QColor& firstColor,
    const QColor& secondColor, qreal width, qreal height, qreal lineWidth, qreal cornerRadius)
{
    if (!canDraw(painter))
        return;
    QPainterPath path;
    // Inset by half the line so that the stroke ends on the bounds: for width 100 and line width 2
    // the path runs from 1 to 99 and the stroke covers 0 to 100.
    path.addRoundedRect(QRectF(lineWidth * 0.5, lineWidth * 0.5, width - lineWidth, height - lineWidth),
        cornerRadius, cornerRadius);

    // The radius is the diagonal, so the second colour is reached at the corner opposite the
    // origin: 30 by 40 gives 50.
    const qreal endRadius = std::sqrt(width * width + height * height);
    QRadialGradient gradient(QPointF(0, 0), endRadius);
    gradient.setColorAt(0.0, firstColor);
    gradient.setColorAt(1.0, secondColor);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The gradient is not extended past its end circle.
    QPainterPath reach;
    reach.addEllipse(QPointF(0, 0), endRadius, endRadius);
    painter->setClipPath(reach, Qt::IntersectClip);
    QPainterPathStroker stroker;
    stroker.setWidth(lineWidth);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    // The stroke is turned into an outline and filled with the gradient, so width, cap and join
    // come from the stroker and not from the painter's pen.
    painter->fillPath(stroker.createStroke(path), gradient);
    painter->restore();
}

void VCGDrawer::strokePathWithLinearGradient(
    QPainter* painter, const QPainterPath& path, qreal width, qreal height)
{
    if (!canDraw(painter))
        return;
    QLinearGradient gradient(QPointF(0, 0), QPointF(width, height));
    gradient.setColorAt(0.0, FigmaColor(FigmaColor::stroke_4_gradientcomponent0).color());
    // The gradient runs along the diagonal, so in a 200 by 100 panel this stop lies near (94.8,
    // 47.4).
    gradient.setColorAt(0.47395834, FigmaColor(FigmaColor::stroke_4_gradientcomponent1).color());
    gradient.setColorAt(1.0, FigmaColor(FigmaColor::stroke_4_gradientcomponent2).color());

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPathStroker stroker;
    stroker.setWidth(0.5);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    painter->fillPath(stroker.createStroke(cgPathFromBezierPath(path)), gradient);
    painter->restore();
}

// Rebuilds the path element by element, keeping the order of moves, lines and curves. An empty
// path gives an empty result.
QPainterPath VCGDrawer::cgPathFromBezierPath(const QPainterPath& path)
{
    QPainterPath result;
    const int count = path.elementCount();
    for (int index = 0; index < count; ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            result.moveTo(element);
            break;
        case QPainterPath::LineToElement:
            result.lineTo(element);
            break;
        case QPainterPath::CurveToElement:
            // A cubic curve is its first control point followed by two data elements.
            if (index + 2 < count) {
                result.cubicTo(element, path.elementAt(index + 1), path.elementAt(index + 2));
                // Steps over the two points just used: a curve at index 3 takes 4 and 5, and the
                // loop goes on at 6.
                index += 2;
            }
            break;
        // Data elements are reached here only when no complete curve has consumed them, and they
        // are dropped.
        default:
            break;
        }
    }
    return result;
}
