/*
 * Routes presses, moves and releases through m_mover, falling back to the VisualEffectView handler
 * when the mover returns false, so an event is handled by one of the two, not both.
 */
#include "VLCocoaPackage/NSVisualEffectViewDrable.h"

NSVisualEffectViewDrable::NSVisualEffectViewDrable(QWidget* parent)
    : VisualEffectView(parent)
{
}

void NSVisualEffectViewDrable::mousePressEvent(QMouseEvent* event)
{
    if (!m_mover.mousePress(this, event))
        VisualEffectView::mousePressEvent(event);
}

void NSVisualEffectViewDrable::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_mover.mouseMove(event))
        VisualEffectView::mouseMoveEvent(event);
}

void NSVisualEffectViewDrable::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_mover.mouseRelease(event))
        VisualEffectView::mouseReleaseEvent(event);
}
