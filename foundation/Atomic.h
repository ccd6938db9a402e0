#pragma once

#include <mutex>
#include <utility>

// One value whose every read and write takes the wrapper's lock.
template <typename V> class Atomic {
public:
    explicit Atomic(V value)
        : m_value(std::move(value))
    {
    }
    Atomic(const Atomic&) = delete;
    Atomic& operator=(const Atomic&) = delete;

    V wrappedValue() const
    {
        std::lock_guard guard(m_lock);
        return m_value;
    }

    void setWrappedValue(V value)
    {
        std::lock_guard guard(m_lock);
        m_value = std::move(value);
    }

    // Changes the value in place under one lock, so concurrent changes never overwrite
    // each other. `change` must not touch this wrapper.
    template <typename Change> void mutate(Change&& change)
    {
        std::lock_guard guard(m_lock);
        std::forward<Change>(change)(m_value);
    }

private:
    mutable std::mutex m_lock;
    V m_value;
};
