#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// Counts outstanding pieces of work. `wait` blocks until the count is zero;
// `notify` runs a closure on the main queue once it is.
class DispatchGroup {
public:
    DispatchGroup();
    void enter();
    // Every leave follows its own enter; an unmatched one asserts in debug builds.
    void leave();
    // Waits without a limit.
    void wait();
    // Waits at most `milliseconds`; answers true when the count reached zero.
    bool waitFor(int milliseconds);
    void notify(std::function<void()> work);
    int count() const;

private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable zero;
        int count = 0;
        std::vector<std::function<void()>> notifications;
    };
    std::shared_ptr<State> m_state;
};

} // namespace platform
