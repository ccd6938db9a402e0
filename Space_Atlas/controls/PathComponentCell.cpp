/*
 * Measures and draws one path component: an optional icon at the left, then a title on a single
 * line. Measuring and drawing use the same icon constants, so they must change together. The text
 * is placed through the virtual titleRectForBounds(), so a derived component can shift its title
 * without replacing draw().
 */
#include "Space_Atlas/controls/PathComponentCell.h"

#include "Space_Atlas/controls/PathControl.h"
#include "VLCocoaPackage/FontSmoothing.h"

#include <QFontMetricsF>
#include <QPainter>

QSizeF PathComponentCell::cellSize(const QFont& font) const
{
    const QFontMetricsF metrics(font);
    qreal width = metrics.horizontalAdvance(m_title);
    qreal height = metrics.height();
    if (!m_image.isNull()) {
        width += iconSize + (m_title.isEmpty() ? 0 : iconTitleGap);
        height = std::max(height, iconSize);
    }
    // An icon and a title 40.3 wide measure 16 + 3 + 40.3 = 59.3, which rounds up to 60 and gives
    // a width of 61.
    return QSizeF(std::ceil(width) + 1.0, std::ceil(height));
}

QRectF PathComponentCell::titleRectForBounds(const QRectF& bounds, const QFont&) const
{
    if (m_image.isNull())
        return bounds;
    const qreal offset = iconSize + iconTitleGap;
    return bounds.adjusted(offset, 0, 0, 0);
}

void PathComponentCell::draw(
    QPainter& painter, const QRectF& frame, const QFont& font, const QColor& color) const
{
    GraphicsContext::drawWithDisabledFontSmoothing(&painter, [&] {
        if (!m_image.isNull()) {
            const QRectF iconRect(frame.left(), frame.center().y() - iconSize / 2, iconSize, iconSize);
            m_image.paint(&painter, iconRect.toAlignedRect());
        }
        painter.setFont(GraphicsContext::unsmoothedFont(font));
        painter.setPen(color);
        painter.drawText(
            titleRectForBounds(frame, font), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_title);
    });
}

void PathComponentCell::drawInView(QPainter& painter, const QRectF& frame, const PathControl& view) const
{
    draw(painter, frame, view.font(), view.textColor());
}
