#include "VLCocoaPackage/VisualEffectView.h"

#include <QPainter>

void VisualEffectView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}
