/*
 * Implements the clock on std::chrono::steady_clock; system() shares one stateless instance, and
 * sleeping until a past time returns without waiting.
 */
#include "platform/SteadyClock.h"

#include <thread>

namespace platform {

SteadyClock::TimePoint SteadyClock::now() const
{
    return std::chrono::steady_clock::now();
}

void SteadyClock::sleepUntil(TimePoint time) const
{
    std::this_thread::sleep_until(time);
}

std::shared_ptr<const SteadyClock> SteadyClock::system()
{
    static const auto clock = std::make_shared<const SteadyClock>();
    return clock;
}

} // namespace platform
