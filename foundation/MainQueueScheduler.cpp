/*
 * Hands work to the platform's main queue and reads the steady clock, with one shared instance for
 * the process.
 */
#include "foundation/MainQueueScheduler.h"

#include "platform/MainQueue.h"

#include <chrono>

void MainQueueScheduler::after(int milliseconds, std::function<void()> work)
{
    // A negative delay counts as none; the work still goes through the queue.
    if (milliseconds <= 0)
        platform::MainQueue::async(std::move(work));
    else
        platform::MainQueue::asyncAfter(milliseconds, std::move(work));
}

qint64 MainQueueScheduler::nowMilliseconds() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Scheduler& Scheduler::mainQueue()
{
    static MainQueueScheduler scheduler;
    return scheduler;
}
