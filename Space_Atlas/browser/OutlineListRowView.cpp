/*
 * Paints a row as separate layers (background, selection, separator) on a painter the caller
 * supplies. setMode turns the mode into an opacity; the drawing methods read both and change
 * neither, so the mode has to be set before the row is painted. Whatever draws does so inside an
 * OpacityScope, so pen, brush, hints and opacity set for one layer do not reach the next.
 */
#include "Space_Atlas/browser/OutlineListRowView.h"

#include "Space_Atlas/textkit/FigmaColor.h"

#include <QPainter>
#include <QPainterPath>

namespace {

class OpacityScope {
public:
    OpacityScope(QPainter& painter, double alpha)
        : m_painter(painter)
    {
        m_painter.save();
        // Multiplied, not set, so dimming adds to the caller's own: a painter at 0.5 and a
        // disabled row at 0.44 give 0.22.
        m_painter.setOpacity(m_painter.opacity() * alpha);
    }
    ~OpacityScope() { m_painter.restore(); }

private:
    QPainter& m_painter;
};

} // namespace

void OutlineListRowView::setMode(Mode mode)
{
    m_mode = mode;
    m_alphaValue = mode == Mode::disabled ? disabledOpacity : 1.0;
}

void OutlineListRowView::drawBackground(QPainter& painter, const QRectF& bounds) const
{
    // A focused row gets its fill from the frame in drawSelection instead.
    if (m_mode == Mode::focused || !m_shouldDrawBackground)
        return;
    OpacityScope scope(painter, m_alphaValue);
    painter.fillRect(QRectF(bounds.x(), bounds.y(), bounds.width(), bounds.height() - 1),
        QColor::fromRgbF(1.0, 1.0, 1.0, 0.04));
}

void OutlineListRowView::drawSelection(QPainter& painter, const QRectF& bounds, bool emphasized) const
{
    OpacityScope scope(painter, m_alphaValue);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_mode == Mode::focused) {
        const QRectF frame(0.5, bounds.y() + 0.5, bounds.width() - 1, bounds.height() - 3);
        painter.fillRect(frame, FigmaColor(FigmaColor::row_fill_select).color());
        painter.setPen(QPen(FigmaColor(FigmaColor::blue_link).color(), 0.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
        return;
    }
    QPainterPath shape;
    shape.addRoundedRect(QRectF(bounds.x(), bounds.y(), bounds.width(), bounds.height() - 1), 4, 4);
    const FigmaColor fill = emphasized ? FigmaColor::row_fill_select : FigmaColor::row_fill_deselect;
    painter.fillPath(shape, fill.color());
}

void OutlineListRowView::drawSeparator(QPainter& painter, const QRectF& bounds) const
{
    OpacityScope scope(painter, m_alphaValue);
    painter.fillRect(QRectF(bounds.x(), bounds.bottom() - 1, bounds.width(), 1),
        FigmaColor(FigmaColor::dark_3__24percents_).color());
}
