/*
 * Paints one path, filled and then outlined, so the area outside rounded corners stays unpainted.
 * The setters only store a value and schedule a repaint, and the path is rebuilt from the current
 * size each time.
 */
#include "VLCocoaPackage/ColoredView.h"

#include <QPainter>
#include <QPainterPath>

ColoredView::ColoredView(QWidget* parent)
    : QWidget(parent)
{
}

void ColoredView::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void ColoredView::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    update();
}

void ColoredView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

void ColoredView::setBorderWidth(double width)
{
    m_borderWidth = width;
    update();
}

void ColoredView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // With neither colour valid there is nothing to draw, so no painter is opened.
    if (!m_backgroundColor.isValid() && !m_borderColor.isValid())
        return;
    const double w = m_borderWidth;
    // Half the stroke falls outside the path. With width 50 and border 2 the path runs from 1 to
    // 49, and the outline just reaches the edges.
    const QRectF shape(w / 2, w / 2, width() - w, height() - w);
    QPainterPath path;
    if (m_cornerRadius == 0.0)
        path.addRect(shape);
    else
        path.addRoundedRect(shape, m_cornerRadius, m_cornerRadius);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_backgroundColor.isValid())
        painter.fillPath(path, m_backgroundColor);
    if (m_borderColor.isValid()) {
        QPen pen(m_borderColor, w);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.strokePath(path, pen);
    }
}
