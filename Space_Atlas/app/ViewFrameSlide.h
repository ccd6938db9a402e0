#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class Scheduler;

// Moves a view's frame in a straight line to a target over a set time, one step per frame
// of the scheduler (about 60 a second). Each step places the view where the scheduler's
// clock says, so a slow main queue skips ahead rather than stretching the slide. At the end
// the view stands at the target and `done` runs once; a stopped slide, or one whose view
// is gone, runs nothing more.
class ViewFrameSlide : public std::enable_shared_from_this<ViewFrameSlide> {
public:
    static constexpr int frameMilliseconds = 16;

    static std::shared_ptr<ViewFrameSlide> start(
        Scheduler& scheduler, QWidget* view, const QRect& to, int milliseconds, std::function<void()> done);

    void stop() { m_running = false; }
    bool isRunning() const { return m_running; }

    ViewFrameSlide(
        Scheduler& scheduler, QWidget* view, const QRect& to, int milliseconds, std::function<void()> done);

private:
    void scheduleStep();
    void step();

    Scheduler& m_scheduler;
    QPointer<QWidget> m_view;
    QRect m_from;
    QRect m_to;
    int m_duration;
    qint64 m_startTime;
    std::function<void()> m_done;
    bool m_running = true;
};
