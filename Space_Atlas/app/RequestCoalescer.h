#pragma once

#include "foundation/Scheduler.h"

#include <functional>
#include <memory>
#include <optional>

// Lets through at most one piece of work per interval: the first at once, and of those
// that come while the interval runs only the latest, when it ends. A flood of requests
// so costs one run per interval.
class RequestCoalescer {
public:
    RequestCoalescer(Scheduler& scheduler, int intervalMilliseconds);
    ~RequestCoalescer();

    void submit(std::function<void()> work);

private:
    void runPending();

    Scheduler& m_scheduler;
    const int m_interval;
    std::optional<qint64> m_lastRun;
    std::function<void()> m_pending;
    bool m_timerScheduled = false;
    std::shared_ptr<RequestCoalescer*> m_self;
};
