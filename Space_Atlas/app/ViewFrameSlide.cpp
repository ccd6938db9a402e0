/*
 * Drives a widget's geometry through a chain of one-shot scheduler calls. start() queues the first
 * step, and each step places the view and queues the next until the time is up, the view is gone
 * or the slide is stopped.
 */
#include "Space_Atlas/app/ViewFrameSlide.h"

#include "foundation/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace {

int between(int from, int to, double progress)
{
    // Rounds to the nearest pixel: from 100 to 50 at 0.25 gives 100 + lround(-12.5) = 87.
    return from + int(std::lround((to - from) * progress));
}

} // namespace

ViewFrameSlide::ViewFrameSlide(
    Scheduler& scheduler, QWidget* view, const QRect& to, int milliseconds, std::function<void()> done)
    : m_scheduler(scheduler)
    , m_view(view)
    , m_from(view ? view->geometry() : QRect())
    , m_to(to)
    , m_duration(std::max(0, milliseconds))
    , m_startTime(scheduler.nowMilliseconds())
    , m_done(std::move(done))
{
}

std::shared_ptr<ViewFrameSlide> ViewFrameSlide::start(
    Scheduler& scheduler, QWidget* view, const QRect& to, int milliseconds, std::function<void()> done)
{
    auto slide = std::make_shared<ViewFrameSlide>(scheduler, view, to, milliseconds, std::move(done));
    // Not possible in the constructor: shared_from_this needs the shared pointer to exist already.
    slide->scheduleStep();
    return slide;
}

void ViewFrameSlide::scheduleStep()
{
    // The pending step keeps the slide alive until it ends.
    m_scheduler.after(frameMilliseconds, [self = shared_from_this()] { self->step(); });
}

void ViewFrameSlide::step()
{
    if (!m_running)
        return;
    if (!m_view) {
        m_running = false;
        return;
    }
    const qint64 elapsed = m_scheduler.nowMilliseconds() - m_startTime;
    // A duration of 0 ends here at the first step, so the division below never sees zero.
    if (elapsed >= m_duration) {
        m_view->setGeometry(m_to);
        m_running = false;
        // Moved out after m_running is cleared, so the callback sees a finished slide and its
        // captures are released on return.
        const std::function<void()> done = std::move(m_done);
        if (done)
            done();
        return;
    }
    const double progress = std::clamp(double(elapsed) / m_duration, 0.0, 1.0);
    m_view->setGeometry(
        QRect(QPoint(between(m_from.x(), m_to.x(), progress), between(m_from.y(), m_to.y(), progress)),
            QSize(between(m_from.width(), m_to.width(), progress),
                between(m_from.height(), m_to.height(), progress))));
    scheduleStep();
}
