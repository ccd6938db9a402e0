/*
 * Builds a rounded rectangle from four tangent arcs, each computed from the path's current point,
 * the corner and the point after it. roundedRectPath chains them so that the end of one arc starts
 * the line into the next corner, which makes the order of calls part of the geometry.
 */
#include "VLCocoaPackage/RoundedRectPath.h"

#include <QLineF>

#include <cmath>
#include <numbers>

void addArcToPoint(QPainterPath& path, const QPointF& corner, const QPointF& next, qreal radius)
{
    const QPointF current = path.currentPosition();
    const QLineF toCurrent(corner, current);
    const QLineF toNext(corner, next);
    if (radius <= 0 || toCurrent.length() == 0 || toNext.length() == 0) {
        path.lineTo(corner);
        return;
    }
    const QPointF d1 = (current - corner) / toCurrent.length();
    const QPointF d2 = (next - corner) / toNext.length();
    const qreal cosine = std::clamp(d1.x() * d2.x() + d1.y() * d2.y(), -1.0, 1.0);
    const qreal angle = std::acos(cosine);
    // Parallel lines have no corner to round: at angle 0 the tangent distance would divide by
    // zero, and at 180 degrees the bisector has no length to normalise.
    if (angle < 1e-9 || std::numbers::pi - angle < 1e-9) {
        path.lineTo(corner);
        return;
    }
    // For a right angle tan(45°) is 1, so a radius of 10 puts both tangent points 10 from the
    // corner and the centre about 14.1 along the bisector.
    const qreal tangentDistance = radius / std::tan(angle / 2);
    const QPointF start = corner + d1 * tangentDistance;
    const QPointF end = corner + d2 * tangentDistance;
    QPointF bisector = d1 + d2;
    bisector /= std::hypot(bisector.x(), bisector.y());
    const QPointF centre = corner + bisector * (radius / std::sin(angle / 2));

    // Qt's angles run counter-clockwise on screen, with y growing downwards.
    auto degrees = [&](const QPointF& point) {
        return std::atan2(-(point.y() - centre.y()), point.x() - centre.x()) * 180.0 / std::numbers::pi;
    };
    const qreal startAngle = degrees(start);
    // atan2 jumps at 180 degrees, so the raw difference can go the long way round. At a top-left
    // corner, a start of -180 and an end of 90 give 270, which is brought to -90.
    qreal sweep = degrees(end) - startAngle;
    if (sweep > 180)
        sweep -= 360;
    else if (sweep < -180)
        sweep += 360;
    path.lineTo(start);
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), startAngle, sweep);
}

QPainterPath roundedRectPath(const QRectF& rect, qreal r1, qreal r2, qreal r3, qreal r4)
{
    const qreal minX = rect.left();
    const qreal maxX = rect.right();
    const qreal minY = rect.top();
    const qreal maxY = rect.bottom();
    QPainterPath path;
    path.moveTo(minX, maxY);
    addArcToPoint(path, { minX, minY }, { maxX, minY }, r1);
    addArcToPoint(path, { maxX, minY }, { maxX, maxY }, r2);
    addArcToPoint(path, { maxX, maxY }, { minX, maxY }, r3);
    // The implied closing line of a fill only retraces the left side down to the starting corner,
    // so it adds no area.
    addArcToPoint(path, { minX, maxY }, { minX, minY }, r4);
    return path;
}
