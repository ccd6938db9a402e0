#pragma once

#include <chrono>
#include <memory>

namespace platform {

// The monotonic time that delayed background work is measured by and waits for. Tests hand
// such work a clock that they move by hand.
class SteadyClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~SteadyClock() = default;

    virtual TimePoint now() const;
    // Blocks the calling thread until `time`.
    virtual void sleepUntil(TimePoint time) const;

    // The system's steady clock.
    static std::shared_ptr<const SteadyClock> system();
};

} // namespace platform
