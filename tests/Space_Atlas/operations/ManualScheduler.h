/*
 * Keeps a simulated time in milliseconds and the callbacks registered against it. Registering only
 * records a callback with its due time; advance later runs what has come due and reports how much
 * ran. One mutex guards the clock and both containers, so other threads may read the time or
 * register work meanwhile.
 */
#pragma once

#include "Space_Atlas/operations/OperationScheduler.h"

#include <map>
#include <mutex>
#include <vector>

// A clock that moves only when the test advances it; timers and delayed work run on the
// test's thread, in time order, as the clock passes them.
class ManualScheduler : public OperationScheduler {
public:
    struct Fired {
        int ticks = 0;
        int delayed = 0;
    };

    std::int64_t nowMilliseconds() const override
    {
        std::lock_guard lock(m_lock);
        return m_now;
    }

    int startRepeating(int interval, std::function<void()> tick) override
    {
        std::lock_guard lock(m_lock);
        const int id = ++m_lastId;
        m_timers[id] = { interval, m_now + interval, std::move(tick) };
        return id;
    }

    void stopRepeating(int id) override
    {
        std::lock_guard lock(m_lock);
        m_timers.erase(id);
    }

    void after(int delay, std::function<void()> work) override
    {
        std::lock_guard lock(m_lock);
        m_delayed.push_back({ m_now + delay, std::move(work) });
    }

    int repeatingCount() const
    {
        std::lock_guard lock(m_lock);
        return int(m_timers.size());
    }

    // Runs the earliest due callback, then searches again, since a callback may add or stop
    // others. With a 500 ms timer and a job due at 1000, advance(1000) from zero ticks at 500 and
    // 1000, then runs the job: two ticks, one delayed. Intervals must be above zero, or a due
    // timer would stay due forever.
    Fired advance(std::int64_t milliseconds)
    {
        Fired fired;
        std::unique_lock lock(m_lock);
        const std::int64_t target = m_now + milliseconds;
        for (;;) {
            std::int64_t due = target + 1;
            // Ids start at 1, so 0 can mean that no timer is chosen.
            int timer = 0;
            std::size_t delayed = m_delayed.size();
            for (const auto& [id, entry] : m_timers) {
                if (entry.next < due) {
                    due = entry.next;
                    timer = id;
                }
            }
            for (std::size_t i = 0; i < m_delayed.size(); ++i) {
                // Strictly earlier, so a timer wins a tie and jobs due together run in the order
                // they were added.
                if (m_delayed[i].due < due) {
                    due = m_delayed[i].due;
                    delayed = i;
                    timer = 0;
                }
            }
            if (due > target)
                break;
            m_now = due;
            std::function<void()> work;
            if (timer) {
                m_timers[timer].next += m_timers[timer].interval;
                work = m_timers[timer].tick;
                ++fired.ticks;
            } else {
                work = std::move(m_delayed[delayed].work);
                m_delayed.erase(m_delayed.begin() + std::ptrdiff_t(delayed));
                ++fired.delayed;
            }
            // The callback runs unlocked because it may call the scheduler again, and this mutex
            // is not recursive.
            lock.unlock();
            work();
            lock.lock();
        }
        m_now = target;
        return fired;
    }

private:
    struct Timer {
        int interval;
        std::int64_t next;
        std::function<void()> tick;
    };
    struct Delayed {
        std::int64_t due;
        std::function<void()> work;
    };
    mutable std::mutex m_lock;
    std::int64_t m_now = 0;
    int m_lastId = 0;
    std::map<int, Timer> m_timers;
    std::vector<Delayed> m_delayed;
};
