/*
 * Paints the border after the base class has handled the paint event, so the line lies on top of
 * what that drew.
 */
#include "Space_Atlas/controls/ScrollViewWithBorder.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

ScrollViewWithBorder::ScrollViewWithBorder(QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The content stops inside the frame line.
    setViewportMargins(1, 1, 1, 1);
}

bool ScrollViewWithBorder::event(QEvent* event)
{
    const bool handled = QScrollArea::event(event);
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        const QRectF bounds(rect());
        QPainterPath band;
        // The odd-even rule leaves the inner rectangle out of the clip. The band reaches one point
        // outside the widget, where nothing shows, and one point inside.
        band.setFillRule(Qt::OddEvenFill);
        band.addRect(bounds.adjusted(-1, -1, 1, 1));
        band.addRect(bounds.adjusted(1, 1, -1, -1));
        painter.setClipPath(band);
        painter.fillRect(bounds.adjusted(-1, -1, 1, 1), borderColor);
    }
    return handled;
}
