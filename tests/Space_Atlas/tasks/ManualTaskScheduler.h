/*
 * Keeps delayed work in a list next to a millisecond counter, both under one mutex: after() stamps
 * work with its due time and advance() runs what has come due.
 */
#pragma once

#include "foundation/Scheduler.h"

#include <mutex>
#include <vector>

// A clock that moves only when the test advances it; delayed work runs on the test's thread,
// in time order, as the clock passes it.
class ManualTaskScheduler : public Scheduler {
public:
    void after(int milliseconds, std::function<void()> work) override
    {
        std::lock_guard lock(m_lock);
        m_delayed.push_back({ m_now + milliseconds, std::move(work) });
    }

    qint64 nowMilliseconds() const override
    {
        std::lock_guard lock(m_lock);
        return m_now;
    }

    std::size_t pending() const
    {
        std::lock_guard lock(m_lock);
        return m_delayed.size();
    }

    void advance(qint64 milliseconds)
    {
        std::unique_lock lock(m_lock);
        const qint64 target = m_now + milliseconds;
        // Searched afresh each round, since the work just run may have added more that is due
        // before the target. The strict comparison lets the work added first win a tie.
        for (;;) {
            auto next = m_delayed.end();
            for (auto it = m_delayed.begin(); it != m_delayed.end(); ++it) {
                if (it->due <= target && (next == m_delayed.end() || it->due < next->due))
                    next = it;
            }
            if (next == m_delayed.end())
                break;
            m_now = next->due;
            std::function<void()> work = std::move(next->work);
            m_delayed.erase(next);
            // The mutex is not recursive, and the work may itself call after() or
            // nowMilliseconds().
            lock.unlock();
            work();
            lock.lock();
        }
        m_now = target;
    }

private:
    struct Delayed {
        qint64 due;
        std::function<void()> work;
    };
    mutable std::mutex m_lock;
    qint64 m_now = 0;
    std::vector<Delayed> m_delayed;
};
