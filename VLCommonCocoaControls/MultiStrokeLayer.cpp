/*
 * Paints a rounded rectangle whose outline is stroked repeatedly over a single fill, so later
 * colours cover earlier ones.
 */
#include "VLCommonCocoaControls/MultiStrokeLayer.h"

#include <QPainter>
#include <QPainterPath>

void MultiStrokeLayer::paint(QPainter& painter, const QRectF& bounds) const
{
    if (!strokeColors)
        return;
    // The stroke is centred on the outline; keep it inside the bounds.
    const double inset = lineWidth / 2.0;
    // With a line width of 2, bounds of 100 x 20 give an outline of 98 x 18 starting at (1, 1).
    const QRectF outline = bounds.adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.addRoundedRect(outline, cornerRadius, cornerRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    bool first = true;
    for (const QColor& color : *strokeColors) {
        if (first)
            painter.fillPath(path, fillColor);
        first = false;
        painter.strokePath(path, QPen(color, lineWidth));
    }
    painter.restore();
}
