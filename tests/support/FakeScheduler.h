/*
 * Queues work against a simulated millisecond clock and runs it inside advance(), on the caller's
 * thread. after() stamps each task with a due time and a sequence number, which settles ties in
 * the order of queuing.
 */
#pragma once

#include "foundation/Scheduler.h"

#include <algorithm>
#include <vector>

// A clock that moves only when the test advances it; due work runs in time order.
class FakeScheduler : public Scheduler {
public:
    void after(int milliseconds, std::function<void()> work) override
    {
        m_tasks.push_back({ m_now + std::max(0, milliseconds), m_sequence++, std::move(work) });
    }
    qint64 nowMilliseconds() const override { return m_now; }

    void advance(qint64 milliseconds)
    {
        const qint64 target = m_now + milliseconds;
        for (;;) {
            auto next = std::min_element(m_tasks.begin(), m_tasks.end(), [](const Task& a, const Task& b) {
                return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
            });
            if (next == m_tasks.end() || next->due > target)
                break;
            // The task leaves the list before it runs, since its work may call after() and
            // reallocate the vector.
            Task task = std::move(*next);
            m_tasks.erase(next);
            // Work due at 1'000'020 that calls after(10) queues for 1'000'030, which this same
            // loop still runs if the target reaches it.
            m_now = task.due;
            task.work();
        }
        m_now = target;
    }
    void runDue() { advance(0); }
    std::size_t pendingCount() const { return m_tasks.size(); }

private:
    struct Task {
        qint64 due;
        quint64 sequence;
        std::function<void()> work;
    };
    std::vector<Task> m_tasks;
    qint64 m_now = 1'000'000;
    quint64 m_sequence = 0;
};
