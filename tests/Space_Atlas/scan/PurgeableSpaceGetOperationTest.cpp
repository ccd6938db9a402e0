/*
 * Checks an operation that reads purgeable space away from the calling thread.
 * performWithCompletion starts a reading, and purgeableSpaceValue waits for the readings started
 * so far and returns the latest result, or zero when none was started. The tests pass in the
 * reading as a function, so they can hold it back or number its calls.
 */
#include "Space_Atlas/scan/PurgeableSpaceGetOperation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

TEST(PurgeableSpaceGetOperation, answersZeroBeforeAnyReadingAndOnThisSystem)
{
    PurgeableSpaceGetOperation never(
        QUrl::fromLocalFile("/"), [](const QUrl&) -> std::uint64_t { return 7; });
    EXPECT_EQ(never.purgeableSpaceValue(), 0u);

    PurgeableSpaceGetOperation system(QUrl::fromLocalFile("/"));
    system.performWithCompletion();
    EXPECT_EQ(system.purgeableSpaceValue(), 0u);
}

TEST(PurgeableSpaceGetOperation, valueWaitsForTheRunningReading)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    PurgeableSpaceGetOperation operation(
        QUrl::fromLocalFile("/vol"), [released](const QUrl& url) -> std::uint64_t {
            released.wait();
            return url.toLocalFile() == "/vol" ? 4'000'000'000ull : 0;
        });
    operation.performWithCompletion();
    std::thread releaser([&] {
        // The pause lets the main thread ask for the value while the reading is still blocked, so
        // the getter has to wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release.set_value();
    });
    EXPECT_EQ(operation.purgeableSpaceValue(), 4'000'000'000ull);
    releaser.join();
}

TEST(PurgeableSpaceGetOperation, readingsRunInOrderAndCompletionsRunOffTheCallingThread)
{
    std::atomic<int> calls = 0;
    PurgeableSpaceGetOperation operation(
        QUrl::fromLocalFile("/"), [&](const QUrl&) -> std::uint64_t { return ++calls * 100; });
    std::promise<std::thread::id> completionThread;
    std::uint64_t firstValue = 0;
    operation.performWithCompletion([&](std::uint64_t value) {
        firstValue = value;
        completionThread.set_value(std::this_thread::get_id());
    });
    operation.performWithCompletion();
    // The second call returns 2 * 100. firstValue is read next without a lock, so the first
    // completion must have run by now.
    EXPECT_EQ(operation.purgeableSpaceValue(), 200u);
    EXPECT_EQ(firstValue, 100u);
    EXPECT_NE(completionThread.get_future().get(), std::this_thread::get_id());
}

} // namespace
