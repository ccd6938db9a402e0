#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// The clock and the timers that drive a performer's progress reports. The standard one
// runs its timers on the main thread's event loop; tests give a clock they advance by hand.
class OperationScheduler {
public:
    virtual ~OperationScheduler() = default;

    // A monotonic clock in milliseconds.
    virtual std::int64_t nowMilliseconds() const = 0;
    // Calls `tick` every `intervalMilliseconds` until stopRepeating(id); answers the id.
    virtual int startRepeating(int intervalMilliseconds, std::function<void()> tick) = 0;
    // From any thread; no tick starts after this returns. The tick is dropped.
    virtual void stopRepeating(int id) = 0;
    // Runs `work` once, `delayMilliseconds` from now.
    virtual void after(int delayMilliseconds, std::function<void()> work) = 0;

    // Timers on the main thread's event loop, the steady clock.
    static std::shared_ptr<OperationScheduler> standard();
};
