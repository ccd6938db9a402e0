/*
 * Exercises the locks and caches, in several tests by making threads collide on purpose. The
 * caches take their calculation as a callback, so a test can count how often it runs and control
 * what it returns. Futures and joins finish the threads' work before the totals are compared. The
 * display name tests run on one thread and follow which answers come from the cache and which from
 * a new lookup.
 */
#include "foundation/Atomic.h"
#include "foundation/DisplayNameCacher.h"
#include "foundation/LockBasedOnDispatchSemaphore.h"
#include "foundation/LockSync.h"
#include "foundation/VLCalculationCacher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

TEST(CalculationCacherTest, ComputesOnceUnderContentionFromEightThreads)
{
    std::atomic<int> calculations = 0;
    VLCalculationCacher<QString, int> cacher([&](const QString& key) {
        ++calculations;
        // Keeps the first calculation going long enough for other threads to ask for the same key
        // while its value is still missing.
        std::this_thread::sleep_for(20ms);
        return static_cast<int>(key.size());
    });
    std::vector<std::future<int>> answers;
    for (int i = 0; i < 8; ++i)
        answers.push_back(
            std::async(std::launch::async, [&] { return cacher.value(QStringLiteral("abc")); }));
    for (auto& answer : answers)
        EXPECT_EQ(answer.get(), 3);
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(cacher.value(QStringLiteral("abc")), 3);
    EXPECT_EQ(calculations, 1);
}

TEST(CalculationCacherTest, RacingOutsideTheLockEveryoneGetsTheFirstStoredValue)
{
    // Both calculations are made to overlap, so both callers miss the cache.
    std::mutex mutex;
    std::condition_variable bothInside;
    int inside = 0;
    std::atomic<int> calculations = 0;
    VLCalculationCacher<int, int> cacher([&](int) {
        // The two calculations return different numbers, 1 and 2, so the test can tell whose
        // result a caller got.
        const int mine = ++calculations;
        std::unique_lock lock(mutex);
        ++inside;
        bothInside.notify_all();
        // The first to arrive waits for the second. The limit lets the test go on and fail on its
        // counts if a second calculation never starts.
        bothInside.wait_for(lock, 5s, [&] { return inside == 2; });
        return mine;
    });
    auto first = std::async(std::launch::async, [&] { return cacher.valueCalculatedOutsideLock(7); });
    auto second = std::async(std::launch::async, [&] { return cacher.valueCalculatedOutsideLock(7); });
    const int a = first.get();
    const int b = second.get();
    EXPECT_EQ(calculations, 2);
    // Equal answers mean that the caller who finished later dropped its own number and took the
    // stored one.
    EXPECT_EQ(a, b);
    EXPECT_EQ(cacher.value(7), a);
    EXPECT_EQ(calculations, 2);
}

TEST(LockSyncTest, ReleasesTheLockWhenTheFunctionThrowsAndPassesTheFailureOn)
{
    std::mutex mutex;
    // The return type is written out because a body that only throws would be deduced as void.
    EXPECT_THROW(
        Locking::sync(mutex, []() -> int { throw std::runtime_error("failed"); }), std::runtime_error);
    // try_lock succeeds only if sync let go of the mutex. It is unlocked again before the next
    // sync, which would otherwise wait on a mutex this thread already holds.
    ASSERT_TRUE(mutex.try_lock());
    mutex.unlock();
    EXPECT_EQ(Locking::sync(mutex, [] { return 42; }), 42);
}

TEST(LockBasedOnDispatchSemaphoreTest, AnotherThreadMayReleaseIt)
{
    LockBasedOnDispatchSemaphore lock;
    lock.lock();
    // A std::mutex may be unlocked only by the thread that locked it; this lock has to allow
    // another thread to do it.
    std::thread([&] { lock.unlock(); }).join();
    auto relocked = std::async(std::launch::async, [&] {
        lock.lock();
        lock.unlock();
    });
    EXPECT_EQ(relocked.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(Locking::sync(lock, [] { return 1; }), 1);
}

TEST(AtomicTest, InPlaceChangesFromManyThreadsNeverOverwriteEachOther)
{
    Atomic<long> counter(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            // mutate reads and writes as one step. With a separate read and write, two threads
            // could both turn 5 into 6 and lose a count; here 8 threads times 10000 must give
            // exactly 80000.
            for (int i = 0; i < 10000; ++i)
                counter.mutate([](long& value) { ++value; });
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(counter.wrappedValue(), 80000);
    counter.setWrappedValue(-1);
    EXPECT_EQ(counter.wrappedValue(), -1);
}

// The callback reads suffix at the time of the lookup, so changing it between calls shows whether
// an answer is cached or new.
class DisplayNameCacherTest : public ::testing::Test {
protected:
    int lookups = 0;
    QString suffix = QStringLiteral(" (name)");
    DisplayNameCacher cacher { [this](const QString& path) {
        ++lookups;
        return path + suffix;
    } };
};

TEST_F(DisplayNameCacherTest, AsksOncePerPathTextAndKeepsTheFirstAnswer)
{
    EXPECT_EQ(cacher.displayNameAtPath(QStringLiteral("/a/b")), QStringLiteral("/a/b (name)"));
    suffix = QStringLiteral(" (renamed)");
    EXPECT_EQ(cacher.displayNameAtPath(QStringLiteral("/a/b")), QStringLiteral("/a/b (name)"));
    EXPECT_EQ(lookups, 1);
    // The text is the key: a trailing separator makes another entry.
    EXPECT_EQ(cacher.displayNameAtPath(QStringLiteral("/a/b/")), QStringLiteral("/a/b/ (renamed)"));
    EXPECT_EQ(lookups, 2);
}

TEST_F(DisplayNameCacherTest, SimplifiedNamesAreLastComponentsAndLeaveTheCacheAlone)
{
    cacher.displayNameAtPath(QStringLiteral("/a/report.txt"));
    cacher.setUseSimplified(true);
    EXPECT_TRUE(cacher.useSimplified());
    EXPECT_EQ(cacher.displayNameAtPath(QStringLiteral("/a/report.txt")), QStringLiteral("report.txt"));
    EXPECT_EQ(cacher.displayNameAtPath(QStringLiteral("/a/other.txt")), QStringLiteral("other.txt"));
    // The count stays at 1, so simplified names come from the path text without a lookup, also for
    // a path not seen before.
    EXPECT_EQ(lookups, 1);
    cacher.setUseSimplified(false);
    EXPECT_EQ(
        cacher.displayNameAtPath(QStringLiteral("/a/report.txt")), QStringLiteral("/a/report.txt (name)"));
    // The full name stored before the switch is still there and is served again.
    EXPECT_EQ(lookups, 1);
}

TEST(DisplayNameSharedTest, SharedCacherGivesFileNames)
{
    EXPECT_EQ(&DisplayNameCacher::shared(), &DisplayNameCacher::shared());
    EXPECT_EQ(vl_displayNameAtPath(QStringLiteral("/tmp/folder/file.tar.gz")), QStringLiteral("file.tar.gz"));
    EXPECT_EQ(vl_displayNameAtPath(QStringLiteral("/")), QStringLiteral("/"));
}

} // namespace
