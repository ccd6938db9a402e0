#pragma once

#include <QPainterPath>
#include <QRectF>

// A rectangle with its own radius at each corner. The path starts at the corner point
// (min x, max y) itself and is left open; filling it gives the rounded shape. In Qt's
// top-down coordinates r1..r4 are the top-left, top-right, bottom-right and bottom-left
// corners. Radii of 0 give the plain rectangle.
QPainterPath roundedRectPath(const QRectF& rect, qreal r1, qreal r2, qreal r3, qreal r4);

// Adds to `path` an arc of `radius` tangent to the line from the current point towards
// `corner` and to the line from `corner` towards `next` (a straight line to `corner` when
// the radius is 0 or the lines are parallel).
void addArcToPoint(QPainterPath& path, const QPointF& corner, const QPointF& next, qreal radius);
