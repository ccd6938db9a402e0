/*
 * Runs the main queue, the serial queue and the dispatch group with real threads, counting what
 * ran and noting on which thread. Tests that expect work on the main thread post it, pump Qt
 * events under a time limit, and only then check the counters. The serial queue and group tests
 * instead use the blocking sync and wait as the point after which shared variables may be read.
 */
#include "platform/DispatchGroup.h"
#include "platform/MainQueue.h"
#include "platform/SerialQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace platform;

namespace {

// Gives up silently when the time is over, so the caller's own checks have to tell a timeout from
// success.
void spinUntil(const std::function<bool()>& done, int milliseconds = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(QueuesTest, ClosuresPostedFromFourThreadsAllRunOnTheMainThread)
{
    std::atomic<int> ran{0};
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    // Four threads with 250 posts each give the 1000 runs awaited below.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) {
                MainQueue::async([&] {
                    if (!MainQueue::isMainThread())
                        ++offMain;
                    ++ran;
                });
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    spinUntil([&] { return ran == 1000; });
    EXPECT_EQ(ran, 1000);
    EXPECT_EQ(offMain, 0);
}

TEST(QueuesTest, SerialQueueRunsInOrderOnOneThread)
{
    std::vector<int> order;
    std::thread::id worker;
    bool oneThread = true;
    {
        SerialQueue queue("test");
        for (int i = 0; i < 100; ++i) {
            // Takes i by value, because the loop counter has moved on by the time the closure
            // runs.
            queue.async([&, i] {
                if (i == 0)
                    worker = std::this_thread::get_id();
                oneThread = oneThread && worker == std::this_thread::get_id();
                order.push_back(i);
            });
        }
        // Queued behind the 100 closures, so its return means they have all run and order can be
        // read here without a lock.
        queue.sync([] {});
        EXPECT_EQ(order.size(), 100u);
    }
    EXPECT_TRUE(oneThread);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST(QueuesTest, DispatchGroupWaitsForEveryLeaveAndNotifiesOnTheMainThread)
{
    DispatchGroup group;
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Entered before the thread starts; entering inside it would let a wait see a count of
        // zero too early.
        group.enter();
        threads.emplace_back([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++done;
            group.leave();
        });
    }
    bool notifiedOnMain = false;
    bool notified = false;
    group.notify([&] {
        notified = true;
        notifiedOnMain = MainQueue::isMainThread();
    });
    EXPECT_FALSE(group.waitFor(0));
    group.wait();
    EXPECT_EQ(done, 4);
    for (auto& thread : threads)
        thread.join();
    spinUntil([&] { return notified; });
    EXPECT_TRUE(notifiedOnMain);
    EXPECT_TRUE(group.waitFor(0));
}

TEST(QueuesTest, DispatchGroupLeaveWithoutEnterIsCaughtInDebugBuilds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DispatchGroup group;
    // With NDEBUG the statement runs in this process, otherwise in a child, so the group here has
    // count 0 either way.
    EXPECT_DEBUG_DEATH(group.leave(), "without a matching enter");
    // A release build goes on: the count never drops below zero, and the group still works.
    EXPECT_EQ(group.count(), 0);
    group.enter();
    EXPECT_EQ(group.count(), 1);
    group.leave();
    EXPECT_EQ(group.count(), 0);
}

TEST(QueuesTest, MainQueueSyncFromAWorkerRunsOnMainAndWaits)
{
    std::atomic<bool> ranOnMain{false};
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        MainQueue::sync([&] { ranOnMain = MainQueue::isMainThread(); });
        finished = true;
    });
    // The worker is blocked until the main thread runs its closure, so joining before this loop
    // would deadlock.
    spinUntil([&] { return finished.load(); });
    worker.join();
    EXPECT_TRUE(ranOnMain);
}

} // namespace
