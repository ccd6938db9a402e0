/*
 * Derives one hover flag from two sources: enter and leave events, which count only while the
 * tracking area reports them, and a fresh look at the pointer after visibility changes. Both end
 * in setHovered, the one place that changes the flag and calls the handler. Losing the active
 * window clears the flag too.
 */
#include "VLCocoaPackage/NSHoveredView.h"

#include "VLCocoaPackage/IsMouseOver.h"

#include <QEvent>

NSHoveredView::NSHoveredView(QWidget* parent)
    : QWidget(parent)
{
}

void NSHoveredView::awakeFromNib()
{
    replaceTrackingArea();
}

void NSHoveredView::setTrackingEnable(bool enable)
{
    m_isTrackingEnable = enable;
    replaceTrackingArea();
}

void NSHoveredView::updateTrackingAreas()
{
    // Only an existing area is renewed, so a resize before awakeFromNib does not start tracking
    // early.
    if (m_trackingArea)
        replaceTrackingArea();
}

void NSHoveredView::replaceTrackingArea()
{
    if (m_trackingArea) {
        TrackingArea::remove(this, m_trackingArea);
        m_trackingArea.reset();
    }
    if (m_isTrackingEnable) {
        // The area is built from the rectangle of this moment, which is why a resize has to
        // replace it.
        m_trackingArea = std::make_shared<TrackingArea>(
            QRectF(rect()), TrackingArea::MouseEnteredAndExited | TrackingArea::ActiveInKeyWindow);
        TrackingArea::add(this, m_trackingArea);
    }
}

void NSHoveredView::setHovered(bool hovered)
{
    // The flag is stored before the handler runs, so a handler that asks isHovered gets the new
    // value.
    const bool wasHovered = std::exchange(m_isHovered, hovered);
    if (wasHovered != hovered && m_onHoveredValueChanged)
        m_onHoveredValueChanged(hovered);
}

void NSHoveredView::refreshHoverState()
{
    setHovered(
        IsMouseOver::isMouseOverView(this) && IsMouseOver::isInWindow(this) && window()->isActiveWindow());
}

void NSHoveredView::setVisible(bool visible)
{
    // isHidden tells an explicit hide from a merely hidden parent; comparing it before and after
    // skips calls that change nothing.
    const bool wasHidden = isHidden();
    QWidget::setVisible(visible);
    if (wasHidden != isHidden() && m_resetHoverOnHiding)
        refreshHoverState();
}

void NSHoveredView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_resetHoverOnHiding)
        refreshHoverState();
}

void NSHoveredView::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (TrackingArea::reports(this, TrackingArea::MouseEnteredAndExited))
        setHovered(true);
}

void NSHoveredView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // Qt also sends a leave when the view is hidden under the pointer; only the
    // re-evaluation decides the hover then.
    if (isVisible() && TrackingArea::reports(this, TrackingArea::MouseEnteredAndExited))
        setHovered(false);
}

void NSHoveredView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateTrackingAreas();
}

bool NSHoveredView::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Qt passes a window's deactivation on to every visible view in it.
    if (event->type() == QEvent::WindowDeactivate)
        userWindowDidResignKey();
    return handled;
}

void NSHoveredView::userWindowDidResignKey()
{
    if (m_isHovered)
        setHovered(false);
}
