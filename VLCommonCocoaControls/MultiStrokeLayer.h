#pragma once

#include <QColor>
#include <QList>
#include <QRectF>

#include <optional>

class QPainter;

// The background of a footer capsule: a rounded rectangle filled once and outlined once per
// stroke colour, in order.
class MultiStrokeLayer {
public:
    QColor fillColor = Qt::transparent;
    double lineWidth = 1.0;
    std::optional<QList<QColor>> strokeColors;
    double cornerRadius = 0.0;

    void paint(QPainter& painter, const QRectF& bounds) const;
};
