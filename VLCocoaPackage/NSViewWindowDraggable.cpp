/*
 * Gives m_mover the first chance at each press, move and release; an event it declines gets the
 * plain QWidget handling, as if no dragging existed.
 */
#include "VLCocoaPackage/NSViewWindowDraggable.h"

NSViewWindowDraggable::NSViewWindowDraggable(QWidget* parent)
    : QWidget(parent)
{
}

void NSViewWindowDraggable::mousePressEvent(QMouseEvent* event)
{
    if (!m_mover.mousePress(this, event))
        QWidget::mousePressEvent(event);
}

void NSViewWindowDraggable::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_mover.mouseMove(event))
        QWidget::mouseMoveEvent(event);
}

void NSViewWindowDraggable::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_mover.mouseRelease(event))
        QWidget::mouseReleaseEvent(event);
}
