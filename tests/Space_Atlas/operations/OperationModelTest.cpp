/*
 * Checks the small value-like parts an operation is built from: the item with its result and
 * location, the error helper, and the two kinds of progress task. Items come from ItemsForPaths
 * and are driven by handing them results directly, with no performer involved. The progress tasks
 * are fed counts or a clock variable held by the test, so the expected values are exact and no
 * real time passes.
 */
#include "ItemsForPaths.h"

#include "Space_Atlas/operations/CollectionAccessProtocol.h"
#include "Space_Atlas/operations/OperationCountProgressTask.h"
#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/OperationTimerProgressTask.h"
#include "Space_Atlas/operations/VLError.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(OperationItemTest, NewItemIsInReviewWhereItsPathIs)
{
    ItemsForPaths items;
    const auto item = items.item("/data/report.pdf", 1234);
    EXPECT_TRUE(item->state().isReview());
    EXPECT_FALSE(item->destFolderUrl());
    EXPECT_FALSE(item->copyItem());
    EXPECT_EQ(item->currentUrl(), QUrl::fromLocalFile("/data/report.pdf"));
    EXPECT_EQ(item->name(), "report.pdf");
    EXPECT_EQ(item->path(), "/data/report.pdf");
    EXPECT_EQ(item->size(), 1234u);
}

TEST(OperationItemTest, ResultsRecordWhereTheItemWent)
{
    ItemsForPaths items;
    const auto item = items.item("/data/report.pdf");

    // A success that names no place clears the current location: the item has left its path, but
    // nobody knows where to.
    item->updateState(OperationResult::success());
    EXPECT_FALSE(item->destFolderUrl());
    EXPECT_FALSE(item->currentUrl()) << "a success without place is nowhere known";

    const QUrl trashed = QUrl::fromLocalFile("/home/u/.local/share/Trash/files/report 2.pdf");
    // The result's URL is split in two: the parent becomes the destination folder and the last
    // part the copy's name. That name may differ from the source's, here "report 2.pdf" for
    // "report.pdf".
    item->updateState(OperationResult::success(), trashed);
    EXPECT_EQ(item->destFolderUrl(), QUrl::fromLocalFile("/home/u/.local/share/Trash/files"));
    ASSERT_TRUE(item->copyItem());
    EXPECT_EQ(item->copyItem()->getName(), "report 2.pdf");
    EXPECT_EQ(item->copyItem()->getSrcItem(), item->systemItem().get());
    EXPECT_EQ(item->currentUrl(), trashed);

    // A failure ignores the URL passed with it. The folder and copy name of the earlier success
    // stay as they were, while the current location falls back to the source path.
    item->updateState(OperationResult::failed(VLError::error(5, QString("no"))), QUrl::fromLocalFile("/x/y"));
    EXPECT_EQ(item->destFolderUrl(), QUrl::fromLocalFile("/home/u/.local/share/Trash/files"));
    EXPECT_EQ(item->copyItem()->getName(), "report 2.pdf");
    EXPECT_EQ(item->currentUrl(), QUrl::fromLocalFile("/data/report.pdf"));
    EXPECT_EQ(item->state().error()->localizedDescription(), "no");
}

TEST(OperationItemTest, CheckboxGoesThroughTheCollection)
{
    // The smallest collection that can answer a checkbox: it writes the flag to the file system
    // item, which is where isSelected is expected to find it. The other callbacks are irrelevant
    // here and do nothing.
    struct Collection : CollectionAccessProtocol {
        void setSelected(bool selected, FileSystemItem* item) override { item->setCollected(selected); }
        std::optional<QUrl> askDestinationFolderForAction(CollectionAction) override { return std::nullopt; }
        void updateOnOperationComplete(const CreatedFiles&, const QByteArrayList&, const QByteArrayList&) override
        {
        }
        void operationModelShowUI(const std::shared_ptr<OperationsManager>&) override { }
        void operationModelDidStartAction(CollectionAction) override { }
        void operationModelDidFinishWithUI(bool) override { }
    };
    auto collection = std::make_shared<Collection>();
    ItemsForPaths items;
    const auto item = items.item("/data/a");
    item->setCollection(collection);
    item->setSelected(true);
    EXPECT_TRUE(item->isSelected());
    item->setSelected(false);
    EXPECT_FALSE(item->isSelected());
    // The flag is set directly on the system item, so the later attempt to clear it has something
    // to change. The item must not keep the collection alive, or the reset would have no effect
    // and the last check would fail.
    item->systemItem()->setCollected(true);
    collection.reset();
    item->setSelected(false);
    EXPECT_TRUE(item->isSelected()) << "without a collection nothing happens";
}

TEST(VLErrorTest, ErrorsCarryTheDomainAndOnlyWhatWasGiven)
{
    const OperationError bare = VLError::error(1001);
    EXPECT_EQ(bare.domain(), "com.velmora");
    EXPECT_EQ(bare.code(), 1001);
    EXPECT_FALSE(bare.localizedDescriptionValue());
    EXPECT_FALSE(bare.helpUrl());
    const OperationError full = VLError::error(7, QString("text"), QUrl("https://example.org/help"));
    EXPECT_EQ(full.localizedDescription(), "text");
    EXPECT_EQ(full.helpUrl(), QUrl("https://example.org/help"));
}

// Progress is the task's share times completed over total: 2 of 5 with a share of 0.6 gives 0.24.
// A total of zero must give progress 0 instead of a division by zero, yet counts as complete,
// whatever was reported as finished.
TEST(ProgressTasksTest, CountTaskReportsItsShareOfFinishedUnits)
{
    struct Case {
        std::int64_t total;
        std::int64_t completed;
        double expected;
        bool complete;
    };
    for (const Case& c : { Case { 5, 2, 0.24, false }, Case { 5, 5, 0.6, true }, Case { 0, 3, 0.0, true },
             Case { 0, 0, 0.0, true }, Case { 109, 108, 0.6 * 108 / 109, false } }) {
        OperationCountProgressTask task(0.6);
        task.setTotalCount(c.total);
        task.incrementCompleted(c.completed);
        EXPECT_DOUBLE_EQ(task.progress(), c.expected) << c.total << "/" << c.completed;
        EXPECT_EQ(task.isComplete(), c.complete);
    }
}

TEST(ProgressTasksTest, TimerTaskRisesToItsShareInItsDuration)
{
    std::int64_t now = 10000;
    // The task reads this clock through a reference, so raising the variable moves its time. The
    // clock is in milliseconds and the duration in seconds: 500 ms of 2 s is a quarter, and a
    // quarter of 0.4 is 0.1.
    OperationTimerProgressTask task(0.4, 2.0, [&] { return now; });
    EXPECT_EQ(task.progress(), 0.0);
    EXPECT_FALSE(task.isComplete());
    task.start();
    now += 500;
    EXPECT_DOUBLE_EQ(task.progress(), 0.1);
    task.start();
    EXPECT_EQ(task.startTime(), 10000) << "a second start moves nothing";
    // Brings the elapsed time to 1999 ms, one short of the duration, so the next step tests the
    // exact boundary. Beyond it the progress stays capped at the share.
    now += 1499;
    EXPECT_FALSE(task.isComplete());
    now += 1;
    EXPECT_DOUBLE_EQ(task.progress(), 0.4);
    EXPECT_TRUE(task.isComplete());
    now += 5000;
    EXPECT_DOUBLE_EQ(task.progress(), 0.4);
    task.finish();
    EXPECT_DOUBLE_EQ(task.progress(), 0.4);

    // A task without a share answers -1 for it, but that marker must not leak into the progress,
    // which stays 0 before, during and after the run.
    OperationTimerProgressTask shareless(std::nullopt, 2.0, [&] { return now; });
    EXPECT_EQ(shareless.partOfTotalProgress(), -1.0);
    EXPECT_EQ(shareless.progress(), 0.0);
    shareless.start();
    now += 3000;
    EXPECT_EQ(shareless.progress(), 0.0);
    shareless.finish();
    EXPECT_EQ(shareless.progress(), 0.0);

    // A duration of zero yields the full share at once, even with no time elapsed since the start.
    OperationTimerProgressTask instant(0.4, 0.0, [&] { return now; });
    instant.start();
    EXPECT_DOUBLE_EQ(instant.progress(), 0.4);
}

} // namespace
