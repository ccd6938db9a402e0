/*
 * Fills its rectangle with the stored colour; a default QColor is invalid, so a new view paints
 * nothing until setColor().
 */
#include "Space_Atlas/controls/LayerBackedColoredView.h"

#include <QPainter>

LayerBackedColoredView::LayerBackedColoredView(QWidget* parent)
    : QWidget(parent)
{
}

void LayerBackedColoredView::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void LayerBackedColoredView::paintEvent(QPaintEvent*)
{
    if (!m_color.isValid())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
}
