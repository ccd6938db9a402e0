#pragma once

#include <QtGlobal>

#include <functional>

// Delayed work on the main thread and the clock it is measured by; tests replace it
// with a clock they advance by hand.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    virtual void after(int milliseconds, std::function<void()> work) = 0;
    void async(std::function<void()> work) { after(0, std::move(work)); }
    // A monotonic clock.
    virtual qint64 nowMilliseconds() const = 0;

    // The main queue and the steady clock.
    static Scheduler& mainQueue();
};
