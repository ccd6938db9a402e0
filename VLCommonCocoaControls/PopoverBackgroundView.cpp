/*
 * Paints a rounded rectangle over the widget's area, reading the stored colour and radius at each
 * paint, so the setters need only schedule a repaint.
 */
#include "VLCommonCocoaControls/PopoverBackgroundView.h"

#include <QPainter>
#include <QPainterPath>

PopoverBackgroundView::PopoverBackgroundView(QWidget* parent)
    : QWidget(parent)
{
}

void PopoverBackgroundView::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void PopoverBackgroundView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

void PopoverBackgroundView::paintEvent(QPaintEvent*)
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A default-constructed QColor is invalid and selects the palette's window colour, whereas a
    // transparent colour is valid and is used as given.
    painter.fillPath(
        shape, m_backgroundColor.isValid() ? m_backgroundColor : palette().color(QPalette::Window));
}
