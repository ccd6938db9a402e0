/*
 * Checks the list of biggest files without its controller or table: what it tells its owner during
 * a walk, and what showItem reports and does to the displayed files. The walk is imitated by
 * InitScanning, a series of offers and StopScanning. Refreshes go through a fake queue, so a test
 * can count what is pending before it runs the queue and looks at the owner's counters.
 */
#include "BrowserTreeFixture.h"
#include "support/FakeScheduler.h"

#include "Space_Atlas/browser/BiggestFilesList.h"

#include <gtest/gtest.h>

namespace {

// shown is the answer a test gives to the list; the three counters record what the list tells
// back.
class RecordingListOwner : public BiggestFilesListListener {
public:
    bool biggestFilesListIsShown() const override { return shown; }
    void biggestFilesListWillChange() override { ++willChange; }
    void biggestFilesListDidChange() override { ++didChange; }
    void biggestFilesListDidStopScanning() override { ++stops; }

    bool shown = true;
    int willChange = 0;
    int didChange = 0;
    int stops = 0;
};

// The list on its own, owned as the window owns it, with a fake main queue.
class BiggestFilesListTest : public ::testing::Test {
protected:
    // The list gets only a weak reference, so the fixture's own pointer has to keep the owner
    // alive.
    BiggestFilesListTest() { list->setListener(WeakReference<BiggestFilesListListener>(owner)); }

    // Leaves out any check of the size against the threshold, so every file reaches the list
    // itself.
    void offer(QByteArrayView name, std::int64_t size)
    {
        list->tryAddtoScanArray(BrowserTree::file(tree.root, name, size), list->getThresholdforScan(), false);
    }

    BrowserTree tree;
    FakeScheduler queue;
    std::shared_ptr<BiggestFilesList> list = std::make_shared<BiggestFilesList>(&queue);
    std::shared_ptr<RecordingListOwner> owner = std::make_shared<RecordingListOwner>();
};

// Follows one walk through three displays: its list off screen, its list on screen, and another
// folder in its place. didChange reaches 1 in the second stage and stays there, although the walk
// goes on offering files.
TEST_F(BiggestFilesListTest, TheWalksRefreshesReachTheOwnerOncePerTurnOnlyWhileItsListIsShownOnScreen)
{
    list->InitScanning(std::static_pointer_cast<FolderSystemItem>(tree.root->ref()));
    ASSERT_EQ(list->showItem(tree.root), BiggestFilesList::Change::replaced);
    EXPECT_TRUE(list->isDisplayScanning());

    // Off screen: nothing is even scheduled.
    owner->shown = false;
    offer("a", 10);
    list->tryUpdateTableByScanning();
    EXPECT_EQ(queue.pendingCount(), 0u);
    EXPECT_EQ(owner->willChange, 1) << "each offer lets the owner note its selection first";

    owner->shown = true;
    offer("b", 20);
    list->tryUpdateTableByScanning();
    list->tryUpdateTableByScanning();
    // Two requests leave a single pending entry, because the second finds a refresh already
    // waiting.
    EXPECT_EQ(queue.pendingCount(), 1u);
    queue.runDue();
    EXPECT_EQ(owner->didChange, 1);
    ASSERT_EQ(list->displayFiles()->size(), 2u);
    EXPECT_EQ(list->itemAt(0)->name(), QStringLiteral("b"));
    EXPECT_EQ(list->rowOf(list->itemAt(1)), 1);

    // The walk's root is shown again: the walk still fills the list, nothing changes.
    EXPECT_EQ(list->showItem(tree.root), BiggestFilesList::Change::none);

    // Another folder shown: the walk's refreshes tell nothing.
    FolderSystemItem* other = BrowserTree::folder(tree.root, "other");
    EXPECT_EQ(list->showItem(other), BiggestFilesList::Change::replaced);
    offer("c", 30);
    list->tryUpdateTableByScanning();
    queue.runDue();
    EXPECT_EQ(owner->didChange, 1);
    EXPECT_FALSE(list->hasItems());

    // The end of the walk is told; the list shown stays.
    list->StopScanning();
    EXPECT_EQ(owner->stops, 1);
    EXPECT_EQ(list->displayRoot(), other);
}

// Separates the results of showItem: refilled keeps the same vector and changes its contents, so
// the pointer in walked stays valid, while replaced means the display has moved to something else,
// here to nothing.
TEST_F(BiggestFilesListTest, TheWalksRootAfterTheWalkIsListedAnewFromTheTreeIntoTheSameList)
{
    list->InitScanning(std::static_pointer_cast<FolderSystemItem>(tree.root->ref()));
    list->showItem(tree.root);
    offer("a", 10);
    const BiggestFilesArray* walked = list->displayFiles();
    list->StopScanning();
    EXPECT_FALSE(list->isDisplayScanning());
    ASSERT_EQ(list->displayFiles(), walked) << "the walk's list stays shown after the walk";

    // Added to the tree without an offer, so it can enter the list only when showItem reads the
    // tree again.
    BrowserTree::file(tree.root, "late", 99);
    EXPECT_EQ(list->showItem(tree.root), BiggestFilesList::Change::refilled);
    EXPECT_EQ(list->displayFiles(), walked);
    ASSERT_EQ(list->displayFiles()->size(), 2u);
    EXPECT_EQ(list->itemAt(0)->name(), QStringLiteral("late"));
    // With two files the rows are 0 and 1, so row 2 is the first one past the end and gives null
    // instead of failing.
    EXPECT_EQ(list->itemAt(2), nullptr);
    EXPECT_EQ(list->rowOf(nullptr), -1);

    EXPECT_EQ(list->showItem(nullptr), BiggestFilesList::Change::replaced);
    EXPECT_EQ(list->displayFiles(), nullptr);
    EXPECT_EQ(list->showItem(nullptr), BiggestFilesList::Change::none);
}

} // namespace
