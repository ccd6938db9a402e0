/*
 * Follows the recovery of purgeable space from the question to the final size, with a fake
 * service, estimate, alerts and clock. A free-up asks for consent, reads the available capacity
 * and calls the service. After that it polls the estimate until this falls below the starting
 * amount. The result goes to the listener, and the recovery ends once the listener has played it.
 * Completions and state changes arrive through the event loop, so tests wait for a step to be
 * queued before they advance the clock.
 */
#include "PurgeableFakes.h"
#include "Space_Atlas/scan/DiskSpaceRecoveryOperation.h"
#include "Space_Atlas/scan/PurgeableSpaceCleaner.h"
#include "support/FakeScheduler.h"

#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace purgeablefakes;

// Time passes only when a test advances the clock, so a full polling interval costs no real
// waiting.
constexpr qint64 pollStep = DiskSpaceRecoveryOperation::pollingIntervalMilliseconds;

// The site edition's free-up against a fake service, estimate and alerts. The volume's
// purgeable item holds 20,000 bytes.
class RecoveryTest : public testing::Test {
protected:
    // Has to remain the first member. Members are destroyed in reverse order, and the cleaner
    // keeps a plain pointer to this clock.
    FakeScheduler clock;
    FakeEstimate estimate;
    std::shared_ptr<FakeRecoveryService> service = std::make_shared<FakeRecoveryService>();
    std::shared_ptr<FakeAlerts> alerts = std::make_shared<FakeAlerts>();
    std::shared_ptr<FakeCleanerListener> listener = std::make_shared<FakeCleanerListener>();
    // An empty value stands for a capacity that could not be read.
    std::optional<std::int64_t> available = 50'000;
    ScannedVolume volume { "/mnt/a", 20'000, 5000 };
    std::shared_ptr<PurgeableSpaceCleaner> cleaner;

    void SetUp() override
    {
        PurgeableSpaceCleaner::Environment environment;
        environment.scheduler = &clock;
        environment.estimate = estimate.function();
        environment.freeUpCommand = PurgeableSpaceCleaner::FreeUpCommand::recoverInPlace;
        environment.recoveryService = service;
        // Reads the member at each call, so a test can change the capacity after the cleaner has
        // been made.
        environment.availableCapacity = [this](const QString& path) {
            EXPECT_EQ(path, "/mnt/a");
            return available;
        };
        cleaner = PurgeableSpaceCleaner::create(std::move(environment));
        cleaner->setAlerts(alerts);
        cleaner->setListener(listener);
        listener->shownItem = volume.purgeable;
        // The estimate starts equal to the item's size, so polling sees no change until a test
        // sets another value.
        estimate.set("/mnt/a", 20'000);
    }

    // A recovery left running must have its next step waiting on the clock when the test
    // ends: the clock dies last and takes the recovery with it.
    void waitForRunningRecoveries(std::size_t count)
    {
        // qWaitFor keeps the event loop running, which the queued completions need. It gives up
        // after five seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return clock.pendingCount() == count; }, 5000));
    }

    // Waits until the next polling step is due (the previous steps read the estimate
    // `reads` times).
    void waitForPollingStep(int reads)
    {
        // Both conditions are needed. The read count shows that the previous step has done its
        // work, and the pending count that the next one is queued. Advancing earlier could pass
        // the moment before the step is there.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return clock.pendingCount() == 1 && estimate.readPaths().size() == reads; }, 5000));
    }
};

TEST_F(RecoveryTest, TheTargetIsTheAvailableCapacityPlusTheInitialAmount)
{
    struct Case {
        std::optional<std::int64_t> available;
        std::uint64_t target;
    };
    std::vector<std::shared_ptr<DiskSpaceRecoveryOperation>> operations;
    // 50 and 20 billion add up to a target of 70 billion. A capacity of -1 counts as zero, so the
    // target is the amount alone and not one byte less.
    for (const Case c : { Case { 50'000'000'000, 70'000'000'000 }, Case { -1, 20'000'000'000 } }) {
        DiskSpaceRecoveryOperation::Environment environment;
        environment.service = service;
        environment.estimate = estimate.function();
        environment.scheduler = &clock;
        environment.availableCapacity = [&](const QString&) { return c.available; };
        const auto operation
            = DiskSpaceRecoveryOperation::create("/mnt/a", 20'000'000'000, alerts, std::move(environment));
        operation->startWithListener(cleaner);
        ASSERT_FALSE(service->calls().empty());
        EXPECT_EQ(service->calls().back().target, c.target);
        EXPECT_EQ(service->calls().back().volume, "/mnt/a");
        EXPECT_TRUE(operation->isProcessing());
        // Keeps both operations alive after their turn of the loop, so that two recoveries are
        // waiting at the end.
        operations.push_back(operation);
    }
    EXPECT_EQ(alerts->confirmedSizes, (std::vector<std::uint64_t> { 20'000'000'000, 20'000'000'000 }));
    waitForRunningRecoveries(2);
}

TEST_F(RecoveryTest, TheFirstChangedEstimateIsReportedAfterTheListenerHasShownIt)
{
    cleaner->freeUpPurgeableSpaceFor(volume.purgeable);
    EXPECT_EQ(alerts->confirmedPaths, (QStringList { "/mnt/a" }));
    EXPECT_EQ(alerts->confirmedSizes, (std::vector<std::uint64_t> { 20'000 }));
    EXPECT_TRUE(cleaner->isProcessing());
    // The listener hears of the start through the event loop, although the cleaner itself reports
    // it at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener->states == std::vector<bool> { true }; }, 5000));

    // Unchanged for three steps; an estimate above the amount at the start has freed nothing
    // yet either.
    const qint64 completed = clock.nowMilliseconds();
    // No estimate has been read yet: the first reading comes a full interval after the service is
    // done.
    waitForPollingStep(0);
    clock.advance(pollStep);
    waitForPollingStep(1);
    // The rise from 20,000 to 25,000 must not be taken for a result, and neither must the return
    // to the starting amount.
    estimate.set("/mnt/a", 25'000);
    clock.advance(pollStep);
    waitForPollingStep(2);
    estimate.set("/mnt/a", 20'000);
    clock.advance(pollStep);
    waitForPollingStep(3);
    EXPECT_TRUE(listener->results.empty());
    EXPECT_TRUE(cleaner->isProcessing());

    estimate.set("/mnt/a", 6'000);
    clock.advance(pollStep);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !listener->results.empty(); }, 5000));
    // Three steps without a result and the fourth with one, each a full interval apart.
    EXPECT_EQ(clock.nowMilliseconds() - completed, 4 * pollStep);
    EXPECT_EQ(clock.pendingCount(), 0u); // the polling has stopped
    ASSERT_EQ(listener->results.size(), 1u);
    EXPECT_EQ(listener->results[0]->item().get(), volume.purgeable);
    EXPECT_EQ(listener->results[0]->startSize(), 20'000);
    EXPECT_EQ(listener->results[0]->endSize(), 6'000);
    // The listener has the result but has not finished showing it, so the recovery still counts as
    // running and the freed amount is not announced.
    EXPECT_TRUE(cleaner->isProcessing());
    EXPECT_TRUE(alerts->freedSizes.empty());

    // Finishing the showing sets the new size, updates the volume's total to 11,000 and announces
    // 20,000 - 6,000 = 14,000 bytes as freed.
    listener->playAll();
    EXPECT_FALSE(cleaner->isProcessing());
    EXPECT_EQ(volume.purgeable->size(), 6'000);
    EXPECT_EQ(volume.root->gettotalsize(), 5000 + 6'000);
    EXPECT_EQ(alerts->freedSizes, (std::vector<std::uint64_t> { 14'000 }));
    EXPECT_EQ(alerts->shown, (QStringList { "confirm", "result" }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener->states == std::vector<bool> { true, false }; }, 5000));
}

TEST_F(RecoveryTest, AServiceErrorIsShownEndsTheRecoveryAndStartsNoPolling)
{
    service->error = QStringLiteral("The disk is busy.");
    cleaner->freeUpPurgeableSpaceFor(volume.purgeable);
    // The start is reported even though the service fails, so the listener always gets the
    // matching end here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener->states == std::vector<bool> { true, false }; }, 5000));
    EXPECT_EQ(alerts->shown, (QStringList { "confirm", "error: The disk is busy." }));
    EXPECT_FALSE(cleaner->isProcessing());
    EXPECT_EQ(clock.pendingCount(), 0u);
    EXPECT_TRUE(estimate.readPaths().isEmpty());
}

TEST_F(RecoveryTest, AnUnreadableCapacityOrADeclinedQuestionStartsNothing)
{
    // The question comes before the capacity is read, so consent is already given when the failure
    // shows.
    available.reset();
    cleaner->freeUpPurgeableSpaceFor(volume.purgeable);
    EXPECT_EQ(alerts->shown, (QStringList { "confirm", "undefined free size" }));
    EXPECT_FALSE(cleaner->isProcessing());

    // The capacity is readable again, which leaves the declined question as the only reason not to
    // start.
    available = 1;
    alerts->confirm = false;
    cleaner->freeUpPurgeableSpaceFor(volume.purgeable);
    EXPECT_FALSE(cleaner->isProcessing());
    EXPECT_TRUE(service->calls().empty());
    (void)QTest::qWaitFor([] { return false; }, 50);
    // The wait above gives a queued state change time to arrive. Without it this check would pass
    // too early to mean anything.
    EXPECT_TRUE(listener->states.empty());
}

TEST_F(RecoveryTest, WhileARecoveryRunsASecondFreeUpAndCollectionActionsAreRefused)
{
    EXPECT_TRUE(cleaner->validateOnCanPerformWithAction(CollectionAction::move));
    cleaner->freeUpPurgeableSpaceFor(volume.purgeable);
    // Held so that the pointer can be compared after the second attempt: the running operation
    // must not be replaced.
    const std::shared_ptr<DiskSpaceRecoveryOperation> first = cleaner->currentRecoveryOperation();
    ASSERT_TRUE(first && first->isProcessing());

    // Refused before the question is asked, so there is one confirmation in all and the service is
    // not called again.
    cleaner->freeUpPurgeableSpaceFor(volume.purgeable);
    EXPECT_EQ(cleaner->currentRecoveryOperation(), first);
    EXPECT_EQ(service->calls().size(), 1u);
    EXPECT_FALSE(cleaner->validateOnCanPerformWithAction(CollectionAction::move));
    EXPECT_EQ(alerts->shown, (QStringList { "confirm", "not completed", "cannot 1" }));
    waitForRunningRecoveries(1);
}

TEST_F(RecoveryTest, WithoutAlertsOnAWindowTheFreeUpDoesNothing)
{
    cleaner->setAlerts(nullptr);
    cleaner->freeUpPurgeableSpaceFor(volume.purgeable);
    // Without alerts nobody can be asked for consent, so no operation is even created.
    EXPECT_EQ(cleaner->currentRecoveryOperation(), nullptr);
    EXPECT_TRUE(service->calls().empty());
}

TEST_F(RecoveryTest, WithoutAListenerTheNewSizeIsSetAtOnceAndTheRecoveryEnds)
{
    // With nobody to show the change, the cleaner must set the size itself. Waiting for a listener
    // would leave the recovery running for good.
    cleaner->setListener(std::weak_ptr<PurgeableSpaceCleanerListener>());
    cleaner->freeUpPurgeableSpaceFor(volume.purgeable);
    const std::shared_ptr<DiskSpaceRecoveryOperation> operation = cleaner->currentRecoveryOperation();
    ASSERT_TRUE(operation);
    // The flag is read from another thread while the main thread ends the recovery.
    std::atomic<bool> seenEnded = false;
    std::thread watcher([&] {
        // The deadline lets the thread finish even if the flag never falls, so join cannot hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (operation->isProcessing() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        // Read once more because the loop may also have ended at the deadline.
        seenEnded = !operation->isProcessing();
    });
    estimate.set("/mnt/a", 0);
    waitForPollingStep(0);
    clock.advance(pollStep);
    // EXPECT and not ASSERT, because leaving the test before join would destroy a running thread
    // and end the whole process.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !cleaner->isProcessing(); }, 5000));
    watcher.join();
    EXPECT_TRUE(seenEnded);
    // An estimate of zero is a valid result: all 20,000 bytes are freed and the volume keeps its
    // other 5,000.
    EXPECT_EQ(volume.purgeable->size(), 0);
    EXPECT_EQ(volume.root->gettotalsize(), 5000);
    EXPECT_EQ(alerts->freedSizes, (std::vector<std::uint64_t> { 20'000 }));
}

} // namespace
