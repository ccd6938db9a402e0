#include "VLCocoaPackage/NSVisualEffectViewDrable.h"

NSVisualEffectViewDrable::NSVisualEffectViewDrable(QWidget* parent)
    : BlurTintView(parent)
{
}

void NSVisualEffectViewDrable::mousePressEvent(QMouseEvent* event)
{
    if (!m_mover.mousePress(this, event))
        BlurTintView::mousePressEvent(event);
}

void NSVisualEffectViewDrable::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_mover.mouseMove(event))
        BlurTintView::mouseMoveEvent(event);
}

void NSVisualEffectViewDrable::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_mover.mouseRelease(event))
        BlurTintView::mouseReleaseEvent(event);
}
