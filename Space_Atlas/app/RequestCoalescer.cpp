/*
 * Spaces out submitted work: submit runs it at once or puts it in a single slot, which runPending
 * empties when the timer fires.
 */
#include "Space_Atlas/app/RequestCoalescer.h"

#include <algorithm>

RequestCoalescer::RequestCoalescer(Scheduler& scheduler, int intervalMilliseconds)
    : m_scheduler(scheduler)
    , m_interval(intervalMilliseconds)
    , m_self(std::make_shared<RequestCoalescer*>(this))
{
}

RequestCoalescer::~RequestCoalescer() = default;

void RequestCoalescer::submit(std::function<void()> work)
{
    const qint64 now = m_scheduler.nowMilliseconds();
    // With an interval of 100, work at 0 runs at once, work at 30 sets a timer for 70, and work at
    // 60 replaces it and runs at 100.
    if (!m_timerScheduled && (!m_lastRun || now - *m_lastRun >= m_interval)) {
        // Set before the work runs, so a submit from inside it waits its turn.
        m_lastRun = now;
        work();
        return;
    }
    m_pending = std::move(work);
    if (m_timerScheduled)
        return;
    m_timerScheduled = true;
    const int wait = static_cast<int>(std::max<qint64>(0, *m_lastRun + m_interval - now));
    // m_self dies with this object, so a late timer does nothing.
    m_scheduler.after(wait, [self = std::weak_ptr<RequestCoalescer*>(m_self)] {
        if (auto alive = self.lock())
            (*alive)->runPending();
    });
}

void RequestCoalescer::runPending()
{
    m_timerScheduled = false;
    if (!m_pending)
        return;
    m_lastRun = m_scheduler.nowMilliseconds();
    auto work = std::move(m_pending);
    m_pending = nullptr;
    work();
}
