/*
 * Keeps two colours for the inside and one for the border, and paints them back to front:
 * background, rounded fill, outline. The setters only store a value and schedule a repaint; the
 * shape is worked out anew at each paint.
 */
#include "VLCocoaPackage/BorderedView.h"

#include <QPainter>
#include <QPainterPath>

BorderedView::BorderedView(QWidget* parent)
    : QWidget(parent)
{
}

void BorderedView::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void BorderedView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

void BorderedView::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    update();
}

void BorderedView::setBorderWidth(double width)
{
    m_borderWidth = width;
    update();
}

void BorderedView::setFillColor(const QColor& color)
{
    m_fillColor = color;
    update();
}

void BorderedView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_backgroundColor.isValid())
        painter.fillRect(rect(), m_backgroundColor);

    const double w = m_borderWidth;
    QPainterPath path;
    // A stroke is centred on its path, so the inset keeps the border inside: with width 100 and
    // border 4 the path runs from 2 to 98 and the stroke from 0 to 100.
    path.addRoundedRect(QRectF(w / 2, w / 2, width() - w, height() - w), m_cornerRadius, m_cornerRadius);
    if (m_fillColor.isValid())
        painter.fillPath(path, m_fillColor);
    if (m_borderColor.isValid()) {
        QPen pen(m_borderColor, w);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.strokePath(path, pen);
    }
}
