/*
 * Watches one window through an event filter and brackets a burst of changes with two callbacks.
 * Each change raises a counter and queues a delayed settle() carrying its number; the one whose
 * number is still current ends the resize.
 */
#include "Space_Atlas/app/WindowLiveResizeWatcher.h"

#include "foundation/Scheduler.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

WindowLiveResizeWatcher::WindowLiveResizeWatcher(QWidget* window, Scheduler& scheduler,
    std::function<void()> willStart, std::function<void()> didEnd, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_scheduler(scheduler)
    , m_willStart(std::move(willStart))
    , m_didEnd(std::move(didEnd))
{
    if (window)
        window->installEventFilter(this);
}

WindowLiveResizeWatcher::~WindowLiveResizeWatcher()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

bool WindowLiveResizeWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || !m_window->isVisible())
        return false;
    if (event->type() == QEvent::Resize) {
        // The size a window is first shown at is no resize.
        if (static_cast<QResizeEvent*>(event)->oldSize().isValid())
            windowChanged();
    } else if (event->type() == QEvent::WindowStateChange) {
        // The exclusive or keeps the flags that changed, so maximizing or minimizing alone does
        // not count.
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if ((before ^ m_window->windowState()) & Qt::WindowFullScreen)
            windowChanged();
    }
    return false;
}

void WindowLiveResizeWatcher::windowChanged()
{
    // With changes at 0 and 200 ms, the first wait ends at 300 holding 1 against a count of 2 and
    // is ignored; the second ends the resize at 500.
    const quint64 change = ++m_changes;
    if (!m_liveResizing) {
        m_liveResizing = true;
        if (m_willStart)
            m_willStart();
    }
    // The scheduled call may outlive the watcher.
    const QPointer<WindowLiveResizeWatcher> guard(this);
    m_scheduler.after(settleMilliseconds, [guard, change] {
        if (guard)
            guard->settle(change);
    });
}

void WindowLiveResizeWatcher::settle(quint64 change)
{
    if (change != m_changes || !m_liveResizing)
        return;
    // Cleared before the callback, so a resize made inside it starts a new live resize.
    m_liveResizing = false;
    if (m_didEnd)
        m_didEnd();
}
