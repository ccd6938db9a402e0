#include "Space_Atlas/diagram/RadialWorkers.h"

#include "platform/ThreadHandOff.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <latch>

namespace RadialWorkers {

namespace {

QThreadPool& helperThreads()
{
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(largestThreadCount - 1);
        return true;
    }();
    (void)configured;
    return pool;
}

} // namespace

int partCount()
{
    return std::clamp(QThread::idealThreadCount(), 1, largestThreadCount);
}

void run(int count, const std::function<void(int task)>& task)
{
    if (count <= 0)
        return;
    // Every thread takes the next task until none is left, so a helper that starts late
    // finds nothing to do and the calling thread never waits for idle helpers to begin.
    std::atomic<int> next { 0 };
    auto takeTasks = [&] {
        for (int index = next++; index < count; index = next++)
            task(index);
    };
    const int helpers = std::min(count, partCount()) - 1;
    std::latch helpersDone(helpers);
    for (int helper = 0; helper < helpers; ++helper) {
        std::function<void()> help = [&] {
            platform::ThreadHandOff::acquire(&helpersDone);
            takeTasks();
            helpersDone.count_down();
        };
        // Made before the release, which then covers its captures; the pool's own copy of it
        // is made where the thread sanitizer does not look.
        platform::ThreadHandOff::release(&helpersDone);
        helperThreads().start(std::move(help));
    }
    takeTasks();
    helpersDone.wait();
}

} // namespace RadialWorkers
