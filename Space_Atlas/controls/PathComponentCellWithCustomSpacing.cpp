/*
 * Adjusts the plain component's size and title rectangle so that neighbouring titles move closer.
 */
#include "Space_Atlas/controls/PathComponentCellWithCustomSpacing.h"

#include <cmath>

QSizeF PathComponentCellWithCustomSpacing::cellSize(const QFont& font) const
{
    const QSizeF size = PathComponentCell::cellSize(font);
    return QSizeF(size.width() - customOffset(), size.height() + 4);
}

QRectF PathComponentCellWithCustomSpacing::titleRectForBounds(const QRectF& bounds, const QFont& font) const
{
    const QRectF rect = PathComponentCell::titleRectForBounds(bounds, font);
    // With an offset of 4, half is 2, so the title starts 3 points further left.
    const qreal half = std::round(customOffset() / 2);
    return QRectF(rect.x() - (half + 1), rect.y() + 2, rect.width() + customOffset(), rect.height());
}
