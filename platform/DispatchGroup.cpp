/*
 * Keeps a count of outstanding work behind one mutex and serves two kinds of waiter when it falls
 * to zero: threads blocked on the condition variable, and closures meant for the main queue. A
 * closure handed in while work is outstanding is parked in the shared state until the last leave
 * posts it; at zero it is posted directly. Posting happens outside the lock.
 */
#include "platform/DispatchGroup.h"

#include "platform/MainQueue.h"

#include <cassert>
#include <chrono>

namespace platform {

DispatchGroup::DispatchGroup() : m_state(std::make_shared<State>()) { }

void DispatchGroup::enter()
{
    std::lock_guard lock(m_state->mutex);
    ++m_state->count;
}

void DispatchGroup::leave()
{
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(m_state->mutex);
        // A leave without its enter is a fault of the caller: debug builds stop on it,
        // release builds ignore it rather than let the count go negative.
        assert(m_state->count > 0 && "DispatchGroup::leave without a matching enter");
        if (m_state->count == 0)
            return;
        // Swapping leaves an empty list behind, so a closure is posted once even if the group is
        // entered again.
        if (--m_state->count == 0)
            ready.swap(m_state->notifications);
    }
    m_state->zero.notify_all();
    for (auto& work : ready)
        MainQueue::async(std::move(work));
}

void DispatchGroup::wait()
{
    std::unique_lock lock(m_state->mutex);
    m_state->zero.wait(lock, [this] { return m_state->count == 0; });
}

bool DispatchGroup::waitFor(int milliseconds)
{
    std::unique_lock lock(m_state->mutex);
    return m_state->zero.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                  [this] { return m_state->count == 0; });
}

void DispatchGroup::notify(std::function<void()> work)
{
    {
        std::lock_guard lock(m_state->mutex);
        // Test and push share one lock; otherwise the last leave could slip between them and
        // strand the closure.
        if (m_state->count > 0) {
            m_state->notifications.push_back(std::move(work));
            return;
        }
    }
    MainQueue::async(std::move(work));
}

int DispatchGroup::count() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->count;
}

} // namespace platform
