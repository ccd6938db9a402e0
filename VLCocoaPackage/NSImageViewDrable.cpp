/*
 * Offers each mouse event to m_mover first, and passes it to QLabel only when the mover returns
 * false, so a press taken for moving never reaches the label.
 */
#include "VLCocoaPackage/NSImageViewDrable.h"

NSImageViewDrable::NSImageViewDrable(QWidget* parent)
    : QLabel(parent)
{
}

void NSImageViewDrable::mousePressEvent(QMouseEvent* event)
{
    if (!m_mover.mousePress(this, event))
        QLabel::mousePressEvent(event);
}

void NSImageViewDrable::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_mover.mouseMove(event))
        QLabel::mouseMoveEvent(event);
}

void NSImageViewDrable::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_mover.mouseRelease(event))
        QLabel::mouseReleaseEvent(event);
}
