/*
 * Exercises the standard scheduler and one real removal against the running Qt event loop, in real
 * time. Each test registers callbacks, then pumps events through spinUntil until a condition
 * holds, because main-thread callbacks cannot run while the test body blocks. To show that
 * something does not happen, a test schedules a later marker and checks the counters once it has
 * fired.
 */
#include "ItemsForPaths.h"

#include "Space_Atlas/operations/OperationPerformerListener.h"
#include "Space_Atlas/operations/OperationScheduler.h"
#include "Space_Atlas/operations/RemovePerformer.h"
#include "platform/MainQueue.h"
#include "support/TempTree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Runs the main thread's event loop until `done` holds or the limit passes.
bool spinUntil(const std::function<bool()>& done, int milliseconds = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more, so a condition met during the last round of events still counts after the
    // limit has passed.
    return done();
}

TEST(OperationSchedulerTest, RepeatingTimerTicksOnTheMainThreadUntilStoppedFromAnotherThread)
{
    const std::shared_ptr<OperationScheduler> scheduler = OperationScheduler::standard();
    std::atomic<int> ticks { 0 };
    std::atomic<int> offMain { 0 };
    const int id = scheduler->startRepeating(5, [&] {
        if (!platform::MainQueue::isMainThread())
            ++offMain;
        ++ticks;
    });
    ASSERT_TRUE(spinUntil([&] { return ticks >= 3; }));
    // The main thread is blocked in join while the other thread stops the timer, so no tick can
    // slip in between the stop and the reading of the count below.
    std::thread([&] { scheduler->stopRepeating(id); }).join();
    const int stoppedAt = ticks;
    bool later = false;
    // Ten intervals of the 5 ms timer, time enough for a timer still alive to show itself.
    scheduler->after(50, [&] { later = true; });
    ASSERT_TRUE(spinUntil([&] { return later; }));
    EXPECT_EQ(ticks, stoppedAt);
    EXPECT_EQ(offMain, 0);
}

TEST(OperationSchedulerTest, TimerStoppedBeforeItStartedNeverTicks)
{
    const std::shared_ptr<OperationScheduler> scheduler = OperationScheduler::standard();
    bool ticked = false;
    // Both calls happen before the event loop gets a turn, so the stop has to cancel a timer that
    // may not be running yet.
    scheduler->stopRepeating(scheduler->startRepeating(1, [&] { ticked = true; }));
    bool later = false;
    scheduler->after(30, [&] { later = true; });
    ASSERT_TRUE(spinUntil([&] { return later; }));
    EXPECT_FALSE(ticked);
}

// One real run on the main loop's timers: reports progress, then completes exactly once.
TEST(OperationSchedulerTest, RemovalOnTheMainLoopCompletesOnce)
{
    struct Listener : OperationPerformerListener {
        std::atomic<int> reports { 0 };
        std::atomic<int> completions { 0 };
        QStringList removed;
        void operationPerformerDidUpdateProgress(OperationPerformer*, double) override { ++reports; }
        void operationPerformerDidCompleteItems(const std::vector<std::shared_ptr<OperationItem>>&,
            const QByteArrayList& paths, const QByteArrayList&) override
        {
            removed.clear();
            for (const QByteArray& path : paths)
                removed << QFile::decodeName(path);
            // Raised last: the waiting test reads the removed paths as soon as it sees this count
            // change.
            ++completions;
        }
    };
    testsupport::TempHome home;
    testsupport::TempTree tree;
    ItemsForPaths items;
    const QString path = tree.file("file.txt", 3);
    auto listener = std::make_shared<Listener>();
    // The test keeps no handle on the performer, so the run must keep itself alive until it
    // completes. The listener, in contrast, is held here for the whole test.
    RemovePerformer::create(QUrl::fromLocalFile(home.home() + "/.local/share/Trash"))
        ->performWithItems(items.items({ path }), listener);
    ASSERT_TRUE(spinUntil([&] { return listener->completions > 0; }));
    EXPECT_EQ(listener->removed, QStringList { path });
    EXPECT_GE(listener->reports, 2);
    bool later = false;
    // Keeps the loop going for another 1.1 seconds, so that a second completion would be counted.
    OperationScheduler::standard()->after(1100, [&] { later = true; });
    spinUntil([&] { return later; });
    EXPECT_EQ(listener->completions, 1);
}

} // namespace
