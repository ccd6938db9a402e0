#pragma once

#include <semaphore>

// A lock on a semaphore of count 1: not recursive, and any thread may release it, not
// only the one that took it.
class LockBasedOnDispatchSemaphore {
public:
    LockBasedOnDispatchSemaphore() = default;
    virtual ~LockBasedOnDispatchSemaphore() = default;
    LockBasedOnDispatchSemaphore(const LockBasedOnDispatchSemaphore&) = delete;
    LockBasedOnDispatchSemaphore& operator=(const LockBasedOnDispatchSemaphore&) = delete;

    // Waits without a time-out.
    virtual void lock() { m_semaphore.acquire(); }
    virtual void unlock() { m_semaphore.release(); }

private:
    std::counting_semaphore<> m_semaphore { 1 };
};
