#pragma once

#include "Space_Atlas/controls/PathComponentCell.h"

class QWidget;

// A component that draws its own separator arrow before it (none before the first
// component) and sits five points further right.
class PathElementCell : public PathComponentCell {
public:
    static constexpr qreal arrowOffset = 5.0;

    // Whether the view is a path control whose first / last component this is.
    bool isFirstinView(const QWidget* view) const;
    bool isLastinView(const QWidget* view) const;

    bool drawsOwnSeparator() const override { return true; }
    QSizeF cellSize(const QFont& font) const override;
    void drawInView(QPainter& painter, const QRectF& frame, const PathControl& view) const override;
};
