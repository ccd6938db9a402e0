#pragma once

#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <numbers>

class QPainterPath;

// The numbers that place the rings: centre, outer radius, ring count, the size one full
// turn stands for and the rotation. Angles follow the diagram's convention: counter-clockwise
// from the positive x axis with y pointing up; fraction 0 lies at the rotation's angle and
// fractions grow clockwise. Points are given in widget coordinates (y pointing down).
struct RadialGeometry {
    QPointF center;
    float fullRadius = 0.0f;
    int subLevels = 0;
    std::int64_t totalSize = 0;
    double rotationRadians = std::numbers::pi / 2;
    double rotationDegrees = 90.0;

    bool operator==(const RadialGeometry&) const = default;

    // The shortest arc in points a sector is drawn with.
    static constexpr double minimumArc = 3.0;
    // The square around the circle of `radius` at `center`.
    static QRectF circleRect(QPointF center, double radius);
    // A sector width (a fraction of the turn) worth drawing: finite and above 0.
    static bool isDrawableWidth(double width);

    // The total as a denominator: never below 1.
    std::int64_t divisor() const { return totalSize < 1 ? 1 : totalSize; }
    // The share of the full turn that `size` bytes take.
    double fractionOf(std::int64_t size) const { return double(size) / double(divisor()); }
    // Radius in points of entry k of the current row (single precision, as outlines use it).
    float ringRadius(int k) const;
    // Whether `size` bytes give an arc of at least 3 points at the outer edge of ring k.
    bool sizePassesOnRing(std::int64_t size, int k) const;
    // The point at `radius` and diagram angle `theta` (radians).
    QPointF pointAt(float radius, float theta) const;

    // The rectangle covered by the sector on ring k from fraction s with width d.
    QRectF sectorBounds(int k, double s, double d) const;

    // Appends the outline of the sector on ring k from fraction s with width d; ring 0 is
    // the centre disc (a full oval for d = 1, else a pie slice).
    void appendSectorOutline(QPainterPath& path, int k, double s, double d) const;
};
