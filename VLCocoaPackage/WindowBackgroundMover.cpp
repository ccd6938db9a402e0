/*
 * Drags a window by its background in three steps. A press checks the window's opt-in and the view
 * under the pointer, then tries the platform's move. If that does not start, the press stores the
 * starting positions, moves shift the window from them, and the release clears them. The stored
 * press position doubles as the sign that a manual drag is running.
 */
#include "VLCocoaPackage/WindowBackgroundMover.h"

#include "VLCocoaPackage/WindowMovingView.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

const char* const movableProperty = "movableByWindowBackground";

} // namespace

void WindowBackgroundMover::setMovableByWindowBackground(QWidget* window, bool movable)
{
    if (window)
        window->setProperty(movableProperty, movable);
}

bool WindowBackgroundMover::isMovableByWindowBackground(const QWidget* window)
{
    // A window that was never opted in has no such property, and the empty value reads as false.
    return window && window->property(movableProperty).toBool();
}

bool WindowBackgroundMover::pressCanMoveWindow(const QWidget* view, const QPoint& position)
{
    // `childAt` gives null over bare background, so the loop is skipped and `view` itself decides.
    // With no decider at all the answer is false.
    const QWidget* widget = view->childAt(position);
    for (; widget && widget != view; widget = widget->parentWidget()) {
        if (const auto* decider = dynamic_cast<const WindowMovingView*>(widget))
            return decider->mouseDownCanMoveWindow();
    }
    const auto* decider = dynamic_cast<const WindowMovingView*>(view);
    return decider && decider->mouseDownCanMoveWindow();
}

bool WindowBackgroundMover::mousePress(QWidget* view, QMouseEvent* event)
{
    // Drops a drag whose release never arrived.
    m_pressGlobalPosition.reset();
    QWidget* window = view->window();
    if (event->button() != Qt::LeftButton || !isMovableByWindowBackground(window)
        || !pressCanMoveWindow(view, event->position().toPoint()))
        return false;
    event->accept();
    // When the platform takes over, nothing is stored, so later moves and releases are left to the
    // caller.
    if (window->windowHandle() && window->windowHandle()->startSystemMove())
        return true;
    m_window = window;
    m_pressGlobalPosition = event->globalPosition();
    m_windowStartPosition = window->pos();
    return true;
}

bool WindowBackgroundMover::mouseMove(QMouseEvent* event)
{
    if (!m_pressGlobalPosition || !m_window || !(event->buttons() & Qt::LeftButton))
        return false;
    // Measured from the press, so rounding does not add up: a window at (20, 30) pressed at (100,
    // 100) and dragged to (115, 90) goes to (35, 20).
    const QPointF offset = event->globalPosition() - *m_pressGlobalPosition;
    m_window->move(m_windowStartPosition + offset.toPoint());
    event->accept();
    return true;
}

bool WindowBackgroundMover::mouseRelease(QMouseEvent* event)
{
    if (!m_pressGlobalPosition || event->button() != Qt::LeftButton)
        return false;
    m_pressGlobalPosition.reset();
    m_window.clear();
    event->accept();
    return true;
}
