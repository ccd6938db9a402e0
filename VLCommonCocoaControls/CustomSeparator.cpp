/*
 * Paints through the owner's draw body when one is set and as a plain coloured view otherwise;
 * setting or clearing the body schedules a repaint.
 */
#include "VLCommonCocoaControls/CustomSeparator.h"

#include <QPaintEvent>
#include <QPainter>

CustomSeparator::CustomSeparator(QWidget* parent)
    : ColoredView(parent)
{
}

void CustomSeparator::setCustomDrawBody(DrawBody body)
{
    m_customDrawBody = std::move(body);
    update();
}

void CustomSeparator::paintEvent(QPaintEvent* event)
{
    if (!m_customDrawBody) {
        ColoredView::paintEvent(event);
        return;
    }
    QPainter painter(this);
    m_customDrawBody(painter, QRectF(event->rect()));
}
