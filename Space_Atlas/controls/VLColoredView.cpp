/*
 * Paints one rounded rectangle from stored values; the setters for radius, opacity and colour each
 * request a repaint.
 */
#include "Space_Atlas/controls/VLColoredView.h"

#include <QPainter>
#include <QPainterPath>

VLColoredView::VLColoredView(QWidget* parent)
    : QWidget(parent)
{
}

void VLColoredView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

void VLColoredView::setOpacity(double opacity)
{
    m_opacity = opacity;
    update();
}

void VLColoredView::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QRectF VLColoredView::fillRect() const
{
    // A 100 by 40 view with insets of 10 at the sides and 5 above and below fills 80 by 30 from
    // (10, 5).
    return { m_inset.left(), m_inset.top(), width() - (m_inset.left() + m_inset.right()),
        height() - (m_inset.top() + m_inset.bottom()) };
}

void VLColoredView::paintEvent(QPaintEvent*)
{
    if (!m_color.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(fillRect(), m_cornerRadius, m_cornerRadius);
    // Multiplies with the colour's own alpha: 0.5 of each gives 0.25.
    painter.setOpacity(m_opacity);
    painter.fillPath(path, m_color);
}
