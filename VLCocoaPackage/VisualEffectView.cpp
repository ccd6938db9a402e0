/*
 * Fills the view with one translucent colour.
 */
#include "VLCocoaPackage/VisualEffectView.h"

#include <QPainter>

QColor VisualEffectView::materialColor()
{
    // Alpha 0xE0 is 224 of 255.
    return QColor(0x02, 0x1A, 0x33, 0xE0);
}

void VisualEffectView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), materialColor());
}
