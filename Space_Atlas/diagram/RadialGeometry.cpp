/*
 * Turns ring numbers and fractions of the turn into radii, points, bounding rectangles and painter
 * paths. Radii come from the ring table's row for subLevels, scaled by fullRadius, and the sector
 * methods build on ringRadius, pointAt and circleRect. Points are computed from rotationRadians
 * and Qt arcs from rotationDegrees, so both fields must hold the same angle or arcs and edges come
 * apart.
 */
#include "Space_Atlas/diagram/RadialGeometry.h"

#include "Space_Atlas/diagram/RadialRingTable.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

QRectF RadialGeometry::circleRect(QPointF center, double radius)
{
    return QRectF(center.x() - radius, center.y() - radius, radius * 2, radius * 2);
}

bool RadialGeometry::isDrawableWidth(double width)
{
    return std::isfinite(width) && width > 0.0;
}

float RadialGeometry::ringRadius(int k) const
{
    return fullRadius * RadialRingTable::fraction(subLevels, k);
}

// With an outer edge 300 points from the centre and a total of 1000, a size of 2 gives an arc of
// about 3.8 points and passes; a size of 1 gives about 1.9 and fails.
bool RadialGeometry::sizePassesOnRing(std::int64_t size, int k) const
{
    const double arc = double(fullRadius) * 2 * std::numbers::pi
        * double(RadialRingTable::fraction(subLevels, k)) * fractionOf(size);
    return arc >= minimumArc;
}

QPointF RadialGeometry::pointAt(float radius, float theta) const
{
    // The diagram's y axis points up, the widget's down.
    return QPointF(center.x() + radius * std::cos(theta), center.y() - radius * std::sin(theta));
}

QRectF RadialGeometry::sectorBounds(int k, double s, double d) const
{
    const float outer = ringRadius(k);
    // The centre disc and a full ring take the whole square; so does a pie slice on ring 0, whose
    // rectangle is therefore larger than the slice. The negated test also sends a NaN width here.
    if (k < 1 || !(d < 1.0))
        return circleRect(center, outer);
    const float inner = ringRadius(k - 1);
    const double theta1 = rotationRadians - 2 * std::numbers::pi * s;
    const double sweep = 2 * std::numbers::pi * d;
    // Each edge starts at the opposite extreme of the circle, so the first included point already
    // replaces it.
    double left = center.x() + outer, right = center.x() - outer;
    double top = center.y() + outer, bottom = center.y() - outer;
    auto include = [&](QPointF point) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    };
    for (const double theta : { theta1, theta1 - sweep }) {
        include(pointAt(inner, float(theta)));
        include(pointAt(outer, float(theta)));
    }
    // The outer arc reaches further wherever it crosses an axis.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double axis = quarter * std::numbers::pi / 2;
        // How far the axis lies clockwise from the sector's start, in radians. fmod keeps the sign
        // of its argument, hence the added turn and the second fmod. With a start at 90 degrees
        // and a sweep of 108, the axis at 0 lies 90 behind and is included, while the one at 180
        // lies 270 behind and is not.
        const double behind = std::fmod(
            std::fmod(theta1 - axis, 2 * std::numbers::pi) + 2 * std::numbers::pi, 2 * std::numbers::pi);
        if (behind <= sweep)
            include(pointAt(outer, float(axis)));
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void RadialGeometry::appendSectorOutline(QPainterPath& path, int k, double s, double d) const
{
    const double a1 = s * 360.0;
    const double a2 = (s + d) * 360.0;
    const float theta1 = float(rotationRadians - 2 * std::numbers::pi * s);
    const float theta2 = float(rotationRadians - 2 * std::numbers::pi * (s + d));
    const float outer = ringRadius(k);
    // A ring sector runs clockwise along the inner arc, out to the outer radius, back
    // counter-clockwise along the outer arc and in to its start.
    if (k >= 1) {
        const float inner = ringRadius(k - 1);
        const QRectF innerRect = circleRect(center, inner);
        const QRectF outerRect = circleRect(center, outer);
        // Qt's arc angles run counter-clockwise as seen on screen, as the diagram's do.
        path.arcMoveTo(innerRect, rotationDegrees - a1);
        path.arcTo(innerRect, rotationDegrees - a1, a1 - a2);
        path.lineTo(pointAt(outer, theta2));
        path.arcTo(outerRect, rotationDegrees - a2, a2 - a1);
        path.lineTo(pointAt(inner, theta1));
    } else if (d == 1.0) {
        // A full disc needs no edge to the centre, and the ellipse is a closed subpath already,
        // hence the early return.
        path.addEllipse(center, outer, outer);
        return;
    } else {
        const QRectF rect = circleRect(center, outer);
        path.arcMoveTo(rect, rotationDegrees - a1);
        path.arcTo(rect, rotationDegrees - a1, a1 - a2);
        path.lineTo(center);
        path.lineTo(pointAt(outer, theta1));
    }
    path.closeSubpath();
}
