/*
 * Tests how purgeable sizes are re-read and applied: the stepwise size change, the rule for
 * reading again after a collection operation, and the cleaner with its 120 second gate, 300 second
 * timer and queue of readings. Time comes from a fake clock that the tests advance, while the
 * readings run in the background, so a test moves the clock first and then waits until the cleaner
 * is idle before it looks at sizes or paths. A new size goes to the listener for the volume it
 * shows and is otherwise set at once. The last tests cover the command that opens a help page.
 */
#include "Space_Atlas/scan/PurgeableSpaceCleaner.h"
#include "PurgeableFakes.h"
#include "support/FakeScheduler.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using namespace purgeablefakes;

// One second in the unit that clock.advance() takes, so advance(1) is a thousandth of a second.
constexpr qint64 second = 1000;

// RecoveryResultObject: the size moves linearly and the parent totals follow every step.
struct SizeStep {
    std::int64_t start;
    std::int64_t end;
    double progress;
    std::int64_t size;
    // The signed change of the root's total, which is size - start: 7'000 - 10'000 = -3'000.
    std::int64_t parentChange;
};

class RecoveryResultSteps : public testing::TestWithParam<SizeStep> { };

TEST_P(RecoveryResultSteps, SetsTheSizeAndMovesTheParentByTheStep)
{
    const SizeStep step = GetParam();
    ScannedVolume volume("/mnt/a", step.start, 5000);
    const std::int64_t rootBefore = volume.root->gettotalsize();
    // The shared_ptr takes its ownership from ref() but points at the purgeable item, so the
    // result keeps alive whatever ref() stands for. The empty last argument means no completion.
    RecoveryResultObject result(
        std::shared_ptr<SpecialSystemItem>(volume.purgeable->ref(), volume.purgeable), step.end, {});
    EXPECT_EQ(result.startSize(), step.start);

    result.updateSizeWith(step.progress);
    EXPECT_EQ(volume.purgeable->size(), step.size);
    EXPECT_EQ(volume.root->gettotalsize() - rootBefore, step.parentChange);
}

INSTANTIATE_TEST_SUITE_P(PurgeableSpace, RecoveryResultSteps,
    testing::Values(SizeStep { 10'000, 4'000, 0.5, 7'000, -3'000 },
        SizeStep { 4'000, 10'000, 0.5, 7'000, 3'000 }, SizeStep { 10'000, 4'000, 0.0, 10'000, 0 },
        SizeStep { 10'000, 4'000, 1.0, 4'000, -6'000 },
        // Cut toward zero.
        SizeStep { 10, 0, 0.33, 6, -4 }));

TEST(RecoveryResultObject, RisingStepsKeepTheTotalsMatchingTheDrawnSize)
{
    ScannedVolume volume("/mnt/a", 10'000, 5000);
    RecoveryResultObject result(
        std::shared_ptr<SpecialSystemItem>(volume.purgeable->ref(), volume.purgeable), 0, {});
    for (double progress : { 0.1, 0.35, 0.6, 0.99, 1.0 }) {
        result.updateSizeWith(progress);
        // Compares with the item's actual size instead of a computed one, so it holds however a
        // step is cut. Were the parent moved by uncut amounts, the two would drift apart over the
        // steps.
        EXPECT_EQ(volume.root->gettotalsize(), 5000 + volume.purgeable->size()) << progress;
    }
    EXPECT_EQ(volume.purgeable->size(), 0);
}

TEST(PurgeableSpaceCleaner, ReReadsOnlyAfterAMoveRemovalOrCopyHasEnded)
{
    using State = DoCollectionCurrentOperationState;
    struct Change {
        State oldState, newState;
        bool update;
    };
    // True needs both halves: the old state is one of the three operations and the new state is
    // none. Going from removing to moving fails the second half, and the end of freeingUp fails
    // the first.
    for (const Change change : { Change { State::removing, State::none, true },
             Change { State::moving, State::none, true }, Change { State::copying, State::none, true },
             Change { State::freeingUp, State::none, false }, Change { State::none, State::none, false },
             Change { State::removing, State::moving, false }, Change { State::none, State::removing, false } })
        EXPECT_EQ(
            PurgeableSpaceCleaner::needUpdatePurgeableSpaceWithOldState(change.oldState, change.newState),
            change.update)
            << int(change.oldState) << " -> " << int(change.newState);
}

class CleanerTest : public testing::Test {
protected:
    // The clock and the estimate come before the cleaner so that they are destroyed after it: the
    // cleaner's environment holds a pointer to the one and a function bound to the other.
    FakeScheduler clock;
    FakeEstimate estimate;
    std::shared_ptr<PurgeableSpaceCleaner> cleaner;

    void SetUp() override
    {
        PurgeableSpaceCleaner::Environment environment;
        environment.scheduler = &clock;
        environment.estimate = estimate.function();
        environment.freeUpCommand = PurgeableSpaceCleaner::FreeUpCommand::openHowToPage;
        cleaner = PurgeableSpaceCleaner::create(std::move(environment));
    }

    void waitUntilIdle()
    {
        // qWaitFor keeps processing Qt events while it polls, for up to 5 seconds. Both conditions
        // are needed, because the reading in progress is not part of the queued count.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !cleaner->isReading() && cleaner->queuedReadingCount() == 0; }, 5000));
    }
};

TEST_F(CleanerTest, ActivationReadsTheCachedVolumesOnlyMoreThan120SecondsAfterTheLastRefresh)
{
    ScannedVolume a("/mnt/a", 1000), b("/mnt/b", 2000);
    estimate.set("/mnt/a", 400);
    estimate.set("/mnt/b", 2500);
    cleaner->startObserveFor(a.root);
    cleaner->startObserveFor(b.purgeable); // any item of the tree names its volume

    // Within 120 s of the cleaner's creation: activations read nothing.
    cleaner->didBecomeActive();
    cleaner->didResignActive();
    // Exactly 120 seconds is not yet enough, while one more millisecond below opens the gate.
    // Resigning beforehand stops the timer, so the clock can move without a tick.
    clock.advance(120 * second);
    cleaner->didBecomeActive();
    waitUntilIdle();
    EXPECT_TRUE(estimate.readPaths().isEmpty());

    // The activation has to come after a new resign, since the cleaner has been active since the
    // check above.
    clock.advance(1);
    cleaner->didResignActive();
    cleaner->didBecomeActive();
    waitUntilIdle();
    EXPECT_EQ(estimate.readPaths(), (QStringList { "/mnt/a", "/mnt/b" }));
    // No listener: the new sizes are set at once and the roots follow.
    EXPECT_EQ(a.purgeable->size(), 400);
    EXPECT_EQ(a.root->gettotalsize(), 5000 + 400);
    EXPECT_EQ(b.purgeable->size(), 2500);
    EXPECT_EQ(b.root->gettotalsize(), 5000 + 2500);

    // The gate runs from the last refresh.
    cleaner->didResignActive();
    // 100 seconds is below both the gate and the timer's 300, so the two earlier readings stay the
    // only ones.
    clock.advance(100 * second);
    cleaner->didBecomeActive();
    waitUntilIdle();
    EXPECT_EQ(estimate.readPaths().size(), 2);
}

TEST_F(CleanerTest, TheTimerRefreshesEvery300SecondsWhileActiveOnly)
{
    ScannedVolume a("/mnt/a", 1000);
    cleaner->startObserveFor(a.root);
    // This activation reads nothing, as no time has passed since the cleaner was made. The first
    // reading therefore comes from the first tick.
    cleaner->didBecomeActive();
    EXPECT_TRUE(cleaner->isTimerRunning());

    clock.advance(300 * second);
    waitUntilIdle();
    EXPECT_EQ(estimate.readPaths().size(), 1);
    clock.advance(300 * second);
    waitUntilIdle();
    EXPECT_EQ(estimate.readPaths().size(), 2);

    cleaner->didResignActive();
    EXPECT_FALSE(cleaner->isTimerRunning());
    // Three timer periods pass while inactive and add no reading.
    clock.advance(900 * second);
    waitUntilIdle();
    EXPECT_EQ(estimate.readPaths().size(), 2);
}

TEST_F(CleanerTest, ATickWhileReadingsAreQueuedDoesNothingAndLeavesTheLastRefreshTime)
{
    ScannedVolume a("/mnt/a"), b("/mnt/b"), c("/mnt/c");
    for (const ScannedVolume* volume : { &a, &b, &c })
        cleaner->startObserveFor(volume->root);
    clock.advance(121 * second);
    // Holding keeps the first reading blocked, so the other two stay in the queue for as long as
    // the test needs them there.
    estimate.hold();
    cleaner->didBecomeActive(); // refresh at T
    // The reading starts in the background, so the queue can be counted only once it is known to
    // have begun: three volumes less the one being read leaves 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return estimate.startedCount() == 1; }, 5000));
    EXPECT_EQ(cleaner->queuedReadingCount(), 2u);

    clock.advance(300 * second); // the tick at T + 300 s finds readings queued
    EXPECT_EQ(cleaner->queuedReadingCount(), 2u);
    estimate.release();
    waitUntilIdle();
    EXPECT_EQ(estimate.readPaths().size(), 3);

    // Measured from T, not from the tick: more than 120 s have passed.
    cleaner->updatePurgeableSpaceForCachedVolumes();
    waitUntilIdle();
    EXPECT_EQ(estimate.readPaths().size(), 6);
}

TEST_F(CleanerTest, TheShownVolumesReadingGoesToTheListenerAnotherIsSetAtOnce)
{
    ScannedVolume shown("/mnt/shown", 1000), other("/mnt/other", 1000);
    estimate.set("/mnt/shown", 300);
    estimate.set("/mnt/other", 600);
    auto listener = std::make_shared<FakeCleanerListener>();
    // The listener names its volume by the purgeable item while the reading is asked for by the
    // root, so the two are matched by volume and not by item.
    listener->shownItem = shown.purgeable;
    cleaner->setListener(listener);

    cleaner->updateValueFor(shown.root);
    cleaner->updateValueFor(other.root);
    waitUntilIdle();
    EXPECT_EQ(estimate.readPaths(), (QStringList { "/mnt/shown", "/mnt/other" }));
    EXPECT_EQ(other.purgeable->size(), 600);
    EXPECT_EQ(other.root->gettotalsize(), 5600);

    ASSERT_EQ(listener->results.size(), 1u);
    EXPECT_EQ(listener->results[0]->item().get(), shown.purgeable);
    EXPECT_EQ(listener->results[0]->startSize(), 1000);
    EXPECT_EQ(listener->results[0]->endSize(), 300);
    // The listener gets the new size without it being applied: the item keeps 1000 until the steps
    // are played, after which the root's total is 5000 + 300.
    EXPECT_EQ(shown.purgeable->size(), 1000); // the diagram animates it
    listener->playAll();
    EXPECT_EQ(shown.root->gettotalsize(), 5300);
}

TEST_F(CleanerTest, QueuedRootsAreReadInOrderAndRootsWithoutPurgeableItemOrFolderScansAreSkipped)
{
    ScannedVolume a("/mnt/a"), bare("/mnt/bare", 0), b("/mnt/b");
    auto folderTree = FileSystemTree::create();
    FolderSystemItem* folder = FolderSystemItem::initWithPathSizeNoParent(
        folderTree->mainArena(), "/home/kim", nullptr, 0, false, 0, false, false);

    // The folder is no volume root and the volume "bare" has no purgeable item, so neither reaches
    // the estimate. The root asked for twice is read twice: requests are not merged, and the 120
    // second gate does not apply to them.
    cleaner->updateValueFor(folder);
    cleaner->updateValueFor(a.root);
    cleaner->updateValueFor(a.root);
    cleaner->updateValueFor(bare.root);
    cleaner->updateValueFor(b.root);
    waitUntilIdle();
    EXPECT_EQ(estimate.readPaths(), (QStringList { "/mnt/a", "/mnt/a", "/mnt/b" }));
}

TEST_F(CleanerTest, TheLaterRootOfAPathReplacesTheEarlierAndAnUnmountedVolumesTreeIsReleased)
{
    // Held by unique_ptr so that each tree can be released in the middle of the test.
    auto first = std::make_unique<ScannedVolume>("/mnt/a", 1000);
    auto rescanned = std::make_unique<ScannedVolume>("/mnt/a", 1000);
    estimate.set("/mnt/a", 10);
    cleaner->startObserveFor(first->root);
    cleaner->startObserveFor(rescanned->root);

    // The cleaner keeps no scanned tree alive: the volume list drops it, and it goes.
    const std::weak_ptr<FileSystemTree> firstTree = first->tree;
    first.reset();
    EXPECT_TRUE(firstTree.expired());

    clock.advance(121 * second);
    cleaner->updatePurgeableSpaceForCachedVolumes();
    waitUntilIdle();
    // A single reading for the shared path, and its result lands in the later tree.
    EXPECT_EQ(estimate.readPaths(), (QStringList { "/mnt/a" }));
    EXPECT_EQ(rescanned->purgeable->size(), 10);

    const std::weak_ptr<FileSystemTree> rescannedTree = rescanned->tree;
    rescanned.reset();
    EXPECT_TRUE(rescannedTree.expired());
    clock.advance(121 * second);
    // The gate is open again, so the unchanged count comes from the released tree and not from the
    // time.
    cleaner->updatePurgeableSpaceForCachedVolumes();
    waitUntilIdle();
    EXPECT_EQ(estimate.readPaths().size(), 1);
}

TEST_F(CleanerTest, AReadingThatEndsAfterItsTreeIsGoneChangesNothing)
{
    auto volume = std::make_unique<ScannedVolume>("/mnt/a");
    estimate.hold();
    cleaner->updateValueFor(volume->root);
    ASSERT_TRUE(QTest::qWaitFor([&] { return estimate.startedCount() == 1; }, 5000));
    const std::weak_ptr<FileSystemTree> tree = volume->tree;
    // Drops the tree while its reading is blocked. The expired pointer below shows that a reading
    // in progress does not keep the tree alive either.
    volume.reset();
    EXPECT_TRUE(tree.expired());
    estimate.release();
    // The reading now ends with a size for an item that no longer exists; the cleaner has to drop
    // it and still become idle.
    waitUntilIdle();
}

TEST_F(CleanerTest, TheDeliveredBuildOpensTheHowToPageOnceMadeAndNeverStartsARecovery)
{
    PurgeableSpaceCleaner::Environment environment;
    environment.scheduler = &clock;
    environment.freeUpCommand = PurgeableSpaceCleaner::FreeUpCommand::openHowToPage;
    // Declared before the cleaner, as is the list of opened pages, because the environment's
    // functions refer to both and must not outlive them.
    int urlsMade = 0;
    environment.howToPageUrl = [&]() -> std::optional<QUrl> {
        ++urlsMade;
        return QUrl("https://www.velmora.com/how-to");
    };
    QList<QUrl> opened;
    environment.openUrl = [&](const QUrl& url) { opened << url; };
    // A working service is supplied so that a recovery would be possible; that none is in progress
    // afterwards is then due to the command chosen.
    environment.recoveryService = std::make_shared<FakeRecoveryService>();
    auto howTo = PurgeableSpaceCleaner::create(std::move(environment));
    howTo->setAlerts(std::make_shared<FakeAlerts>());

    ScannedVolume volume("/mnt/a");
    howTo->freeUpPurgeableSpaceFor(volume.purgeable);
    howTo->freeUpPurgeableSpaceFor(volume.purgeable);
    EXPECT_EQ(opened,
        (QList<QUrl> { QUrl("https://www.velmora.com/how-to"), QUrl("https://www.velmora.com/how-to") }));
    // Two requests open the page twice but ask for the address once: the cleaner keeps the first
    // answer.
    EXPECT_EQ(urlsMade, 1);
    EXPECT_EQ(howTo->currentRecoveryOperation(), nullptr);
    EXPECT_FALSE(howTo->isProcessing());
    // The item is remembered even though no recovery was started for it.
    EXPECT_EQ(howTo->specialItem().get(), volume.purgeable);
}

TEST_F(CleanerTest, WithoutAHowToAddressNothingOpens)
{
    PurgeableSpaceCleaner::Environment environment;
    environment.scheduler = &clock;
    environment.freeUpCommand = PurgeableSpaceCleaner::FreeUpCommand::openHowToPage;
    // An empty optional means there is no address, and openUrl is then not called at all.
    environment.howToPageUrl = [] { return std::optional<QUrl>(); };
    int opened = 0;
    environment.openUrl = [&](const QUrl&) { ++opened; };
    auto howTo = PurgeableSpaceCleaner::create(std::move(environment));
    ScannedVolume volume("/mnt/a");
    howTo->freeUpPurgeableSpaceFor(volume.purgeable);
    EXPECT_EQ(opened, 0);
}

} // namespace
