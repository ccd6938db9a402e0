/*
 * Accepts wheel events at the scroll area and at its viewport, before they can move the content.
 */
#include "Space_Atlas/controls/NSScrollViewNotScrollable.h"

#include <QWheelEvent>

NSScrollViewNotScrollable::NSScrollViewNotScrollable(QWidget* parent)
    : QScrollArea(parent)
{
}

void NSScrollViewNotScrollable::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

bool NSScrollViewNotScrollable::viewportEvent(QEvent* event)
{
    // Returning true keeps QScrollArea from passing the wheel to its scroll bars.
    if (event->type() == QEvent::Wheel) {
        event->accept();
        return true;
    }
    return QScrollArea::viewportEvent(event);
}
