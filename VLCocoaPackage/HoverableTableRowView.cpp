/*
 * Keeps a row's hover flag current from two sources: enter and leave events, and a fresh look at
 * the pointer whenever the row is resized, moved or shown. Both end in setHovered(), which also
 * asks for the repaint.
 */
#include "VLCocoaPackage/HoverableTableRowView.h"

#include "VLCocoaPackage/IsMouseOver.h"

HoverableTableRowView::HoverableTableRowView(QWidget* parent)
    : QWidget(parent)
{
}

void HoverableTableRowView::setHovered(bool hovered)
{
    m_isHovered = hovered;
    update();
}

void HoverableTableRowView::updateTrackingAreas()
{
    // One area is made on first use and kept for the row's life. Its rectangle is empty because
    // InVisibleRect makes the area follow the visible part instead.
    if (!m_hoverTrackingArea) {
        m_hoverTrackingArea = std::make_shared<TrackingArea>(QRectF(),
            TrackingArea::MouseEnteredAndExited | TrackingArea::ActiveInKeyWindow
                | TrackingArea::InVisibleRect);
    }
    // This runs on every move and resize, so the check keeps the same area from being added again.
    if (!TrackingArea::contains(this, m_hoverTrackingArea))
        TrackingArea::add(this, m_hoverTrackingArea);
    setHovered(IsMouseOver::isMouseOverView(this));
}

void HoverableTableRowView::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (TrackingArea::reports(this, TrackingArea::MouseEnteredAndExited))
        setHovered(true);
}

void HoverableTableRowView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (TrackingArea::reports(this, TrackingArea::MouseEnteredAndExited))
        setHovered(false);
}

void HoverableTableRowView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateTrackingAreas();
}

void HoverableTableRowView::moveEvent(QMoveEvent* event)
{
    // Scrolling can carry a row under or away from a resting pointer, so a move has to read the
    // pointer again.
    QWidget::moveEvent(event);
    updateTrackingAreas();
}

void HoverableTableRowView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateTrackingAreas();
}
