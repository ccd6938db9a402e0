#pragma once

#include "Space_Atlas/controls/PathComponentCell.h"

// A component whose title sits closer to its neighbours: the title is moved left by
// half the custom offset plus one and widened by the offset; the cell is that much
// narrower and four points taller.
class PathComponentCellWithCustomSpacing : public PathComponentCell {
public:
    virtual qreal customOffset() const { return 4.0; }

    QSizeF cellSize(const QFont& font) const override;
    QRectF titleRectForBounds(const QRectF& bounds, const QFont& font) const override;
};
