/*
 * Turns Qt's mouse, enter, leave and window activation events into pressed, hovered and
 * active-window states, and passes each assignment on to a weakly held delegate. Hover follows the
 * pointer only while a tracking area is registered for the view, which `awakeFromNib` does first.
 * The area is a snapshot of the view's rectangle and options, so it is rebuilt when either
 * changes.
 */
#include "VLCocoaPackage/VLEventAnnouncerView.h"

#include "VLCocoaPackage/IsMouseOver.h"

#include <QEvent>
#include <QMouseEvent>

VLEventAnnouncerView::VLEventAnnouncerView(QWidget* parent)
    : ColoredView(parent)
{
}

void VLEventAnnouncerView::awakeFromNib()
{
    m_isTrackingEnable = true;
    updateTrackingArea();
}

std::shared_ptr<VLEventAnnouncerViewDelegate> VLEventAnnouncerView::delegate() const
{
    return m_delegate ? m_delegate->lock() : nullptr;
}

void VLEventAnnouncerView::setDelegate(std::optional<WeakReference<VLEventAnnouncerViewDelegate>> delegate)
{
    m_delegate = std::move(delegate);
}

void VLEventAnnouncerView::setIsPressed(bool pressed)
{
    // Stored before the delegate is told, so that the delegate reads the new value from the view.
    m_isPressed = pressed;
    if (const auto d = delegate())
        d->isPressedChanged(*this);
}

void VLEventAnnouncerView::setIsHovered(bool hovered)
{
    m_isHovered = hovered;
    if (const auto d = delegate())
        d->isHoveredChanged(*this);
    // Checked after the delegate call, so a cursor the delegate sets there is used at once. Ending
    // the hover sets the arrow, not the cursor the view had before.
    if (m_hoveredCursor)
        setCursor(hovered ? *m_hoveredCursor : QCursor(Qt::ArrowCursor));
}

void VLEventAnnouncerView::readIsInKeyWindow()
{
    m_isInKeyWindow = IsMouseOver::isInWindow(this) && window()->isActiveWindow();
    if (const auto d = delegate())
        d->isInKeyWindowChanged(*this);
}

void VLEventAnnouncerView::setTrackMouseMovedEvents(bool track)
{
    m_trackMouseMovedEvents = track;
    updateTrackingArea();
}

void VLEventAnnouncerView::updateTrackingArea()
{
    // The old area goes first, so the view has at most one registered by this method.
    if (m_trackingArea) {
        TrackingArea::remove(this, m_trackingArea);
        m_trackingArea.reset();
    }
    if (!m_isTrackingEnable)
        return;
    unsigned options = TrackingArea::MouseEnteredAndExited | TrackingArea::ActiveAlways;
    if (m_trackMouseMovedEvents)
        options |= TrackingArea::MouseMoved;
    m_trackingArea = std::make_shared<TrackingArea>(QRectF(rect()), options);
    TrackingArea::add(this, m_trackingArea);
}

void VLEventAnnouncerView::updateTrackingAreas()
{
    // Without an area, as before `awakeFromNib`, a resize must not create one.
    if (m_trackingArea)
        updateTrackingArea();
}

void VLEventAnnouncerView::mousePressEvent(QMouseEvent* event)
{
    setIsPressed(true);
    ColoredView::mousePressEvent(event);
    // Taken, so that the release comes back to this view.
    event->accept();
}

void VLEventAnnouncerView::mouseReleaseEvent(QMouseEvent* event)
{
    ColoredView::mouseReleaseEvent(event);
    event->accept();
    // The press is cleared before the selection, so `shouldSelect` sees the view unpressed. A
    // release outside the view ends the press without selecting.
    setIsPressed(false);
    if (IsMouseOver::isMouseOverView(this)) {
        if (const auto d = delegate())
            d->shouldSelect(*this);
    }
}

void VLEventAnnouncerView::mouseMoveEvent(QMouseEvent* event)
{
    ColoredView::mouseMoveEvent(event);
    // Qt keeps sending moves to the pressed widget while a button is down, even outside it, so the
    // position is checked rather than taken as a hover.
    if (TrackingArea::reports(this, TrackingArea::MouseMoved))
        setIsHovered(IsMouseOver::isMouseOverView(this));
}

void VLEventAnnouncerView::enterEvent(QEnterEvent* event)
{
    ColoredView::enterEvent(event);
    if (TrackingArea::reports(this, TrackingArea::MouseEnteredAndExited))
        setIsHovered(true);
}

void VLEventAnnouncerView::leaveEvent(QEvent* event)
{
    ColoredView::leaveEvent(event);
    if (TrackingArea::reports(this, TrackingArea::MouseEnteredAndExited))
        setIsHovered(false);
}

void VLEventAnnouncerView::resizeEvent(QResizeEvent* event)
{
    ColoredView::resizeEvent(event);
    updateTrackingAreas();
}

bool VLEventAnnouncerView::event(QEvent* event)
{
    // The base class handles the event first and its answer is returned; the cases below only
    // observe. Qt passes window activation on to child widgets, so no filter on the window is
    // needed.
    const bool handled = ColoredView::event(event);
    switch (event->type()) {
    case QEvent::ParentChange:
        viewDidMoveToWindow();
        break;
    case QEvent::WindowDeactivate:
        userWindowDidResignKey();
        break;
    case QEvent::WindowActivate:
        userWindowDidBecomeKey();
        break;
    default:
        break;
    }
    return handled;
}

void VLEventAnnouncerView::viewDidMoveToWindow()
{
    readIsInKeyWindow();
}

void VLEventAnnouncerView::userWindowDidResignKey()
{
    // Runs before the active-window state is read again, so the delegate hears of the lost hover
    // first.
    if (IsMouseOver::isInWindow(this))
        setIsHovered(false);
    readIsInKeyWindow();
}

void VLEventAnnouncerView::userWindowDidBecomeKey()
{
    readIsInKeyWindow();
}
