/*
 * Fills the whole widget with one translucent colour, looked up at each paint, so a changed tint
 * needs only a redraw.
 */
#include "VLCocoaPackage/BlurTintView.h"

#include <QPainter>

BlurTintView::BlurTintView(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
}

QColor BlurTintView::defaultTintColor()
{
    // Alpha 0x66 is 102 of 255, or 0.4.
    return QColor(0x01, 0x08, 0x14, 0x66);
}

QColor BlurTintView::effectiveTintColor() const
{
    return m_tintColor ? *m_tintColor : defaultTintColor();
}

void BlurTintView::setTintColor(std::optional<QColor> color)
{
    m_tintColor = std::move(color);
    update();
}

void BlurTintView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), effectiveTintColor());
}
