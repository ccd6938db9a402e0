#pragma once

#include <QPoint>
#include <QPointF>
#include <QPointer>

#include <optional>

class QMouseEvent;
class QWidget;

// Moves a window by a press and drag on its background. A window opts in with
// `setMovableByWindowBackground`; then a left press on a view that allows it starts the
// move, unless the widget actually pressed (or a nearer ancestor of it) is a
// `WindowMovingView` that refuses. The platform's own move is used where it exists,
// otherwise the window follows the pointer.
class WindowBackgroundMover {
public:
    static void setMovableByWindowBackground(QWidget* window, bool movable);
    static bool isMovableByWindowBackground(const QWidget* window);

    // Whether a press at `position` (in `view`'s coordinates) may move the window: the
    // nearest `WindowMovingView` from the widget under the point up to `view` decides.
    static bool pressCanMoveWindow(const QWidget* view, const QPoint& position);

    // To be called from the view's mouse handlers; each answers whether it took the event.
    bool mousePress(QWidget* view, QMouseEvent* event);
    bool mouseMove(QMouseEvent* event);
    bool mouseRelease(QMouseEvent* event);

private:
    QPointer<QWidget> m_window;
    std::optional<QPointF> m_pressGlobalPosition;
    QPoint m_windowStartPosition;
};
