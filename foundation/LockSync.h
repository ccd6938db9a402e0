#pragma once

#include <mutex>
#include <utility>

namespace Locking {

// Runs `execute` while holding `lock` (anything with lock() and unlock()) and hands back
// its result. The lock is released also when `execute` throws; the exception goes on.
template <typename Lockable, typename Function> decltype(auto) sync(Lockable& lock, Function&& execute)
{
    std::lock_guard<Lockable> guard(lock);
    return std::forward<Function>(execute)();
}

} // namespace Locking
