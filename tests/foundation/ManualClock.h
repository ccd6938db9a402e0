#pragma once

#include "platform/SteadyClock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

// A steady clock that moves only when the test advances it. Threads sleeping on it wake
// once it reaches their time; the test can wait until a thread has begun to sleep.
class ManualClock : public platform::SteadyClock {
public:
    TimePoint now() const override
    {
        std::lock_guard lock(m_mutex);
        return m_now;
    }

    void sleepUntil(TimePoint time) const override
    {
        std::unique_lock lock(m_mutex);
        ++m_sleepers;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_now >= time; });
        --m_sleepers;
        m_changed.notify_all();
    }

    void advance(std::chrono::milliseconds step)
    {
        std::lock_guard lock(m_mutex);
        m_now += step;
        m_changed.notify_all();
    }

    // Waits until `count` threads sleep on the clock; false when that takes longer than `limit`.
    bool waitForSleepers(int count = 1, std::chrono::seconds limit = std::chrono::seconds(10)) const
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, limit, [&] { return m_sleepers == count; });
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    TimePoint m_now { std::chrono::hours(1) };
    mutable int m_sleepers = 0;
};
