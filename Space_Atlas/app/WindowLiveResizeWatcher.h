#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class Scheduler;

// Turns the resizes and full-screen changes of a shown window into the start and the end of
// a live resize. The window system here reports neither: the first resize of a shown window,
// or a change into or out of full screen, starts one, and it ends once no further resize has
// come for `settleMilliseconds`.
class WindowLiveResizeWatcher : public QObject {

public:
    static constexpr int settleMilliseconds = 300;

    WindowLiveResizeWatcher(QWidget* window, Scheduler& scheduler, std::function<void()> willStart,
        std::function<void()> didEnd, QObject* parent = nullptr);
    ~WindowLiveResizeWatcher() override;

    bool isLiveResizing() const { return m_liveResizing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A resize or a full-screen change: starts a live resize, or keeps the running one going.
    void windowChanged();
    void settle(quint64 change);

    QPointer<QWidget> m_window;
    Scheduler& m_scheduler;
    std::function<void()> m_willStart;
    std::function<void()> m_didEnd;
    bool m_liveResizing = false;
    // Counts the changes: only the last one's wait ends the live resize.
    quint64 m_changes = 0;
};
