/*
 * Paints a rounded fill and, for a border width above zero, a frame over it. Each setter stores
 * its value and schedules a repaint, which reads the stored values afresh.
 */
#include "VLCommonCocoaControls/CustomSectionView.h"

#include <QPainter>
#include <QPainterPath>

CustomSectionView::CustomSectionView(QWidget* parent)
    : QWidget(parent)
{
}

void CustomSectionView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

void CustomSectionView::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void CustomSectionView::setBorderWidth(double width)
{
    m_borderWidth = width;
    update();
}

void CustomSectionView::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    update();
}

void CustomSectionView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    const double w = m_borderWidth;
    QPainterPath fill;
    // With a border of 0.5 on a 100 by 40 widget, the fill is 99 by 39 and starts at (0.5, 0.5).
    fill.addRoundedRect(bounds.adjusted(w, w, -w, -w), m_cornerRadius, m_cornerRadius);
    painter.fillPath(fill, m_backgroundColor);
    // A QPen of width zero still draws a one-pixel line, so having no border means skipping the
    // stroke.
    if (w <= 0.0)
        return;
    // The line is centred on the bounds, so only its inner half shows.
    QPainterPath frame;
    frame.addRoundedRect(bounds, m_cornerRadius, m_cornerRadius);
    painter.strokePath(frame, QPen(m_borderColor, w));
}
