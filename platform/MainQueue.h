#pragma once

#include <functional>

namespace platform {

// The main (GUI) thread's queue: closures posted here run on the thread of the
// QCoreApplication, in posting order.
class MainQueue {
public:
    static void async(std::function<void()> work);
    static void asyncAfter(int milliseconds, std::function<void()> work);
    // Runs `work` on the main thread and waits for it (runs at once when already there).
    static void sync(const std::function<void()>& work);
    static bool isMainThread();
};

} // namespace platform
