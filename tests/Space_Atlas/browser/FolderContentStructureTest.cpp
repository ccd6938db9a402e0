/*
 * Checks how the children of a folder become the ordered rows of a browsing list. The tests build
 * a tree in code, hand a folder to update, and read the rows back by index or look them up by
 * item. They cover when rows are sorted, which children are left out, how long a row object lives
 * and what keeps the tree alive. Rows are reused while the same folder stays shown, so a result
 * can depend on the sequence of update calls and not only on the last one.
 */
#include "BrowserTreeFixture.h"
#include "Space_Atlas/browser/FolderContentStructureImpl.h"
#include "Space_Atlas/scan/CutItems.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Reads the rows from top to bottom, so one comparison checks both their order and their number.
QStringList titles(const FolderContentStructure& structure)
{
    QStringList shown;
    for (std::size_t row = 0; row < structure.numberOfChildren(); ++row)
        shown << structure.child(row)->title();
    return shown;
}

// `count` files whose sizes grow with their index, so the tree's order is smallest first.
FolderSystemItem* folderOfGrowingFiles(BrowserTree& fixture, int count)
{
    FolderSystemItem* folder = BrowserTree::folder(fixture.root, "many");
    // Sizes run from 1 to count without ties. With 2999 files the first row therefore shows 2999
    // if sorted and 1 if not.
    for (int index = 0; index < count; ++index)
        BrowserTree::file(folder, QByteArray("f") + QByteArray::number(index), index + 1);
    return folder;
}

} // namespace

TEST(FolderContentStructureTest, UnsortedFoldersUpTo2999RowsAreShownBiggestFirstLargerOnesInTreeOrder)
{
    for (const int count : { 2999, 3000 }) {
        BrowserTree fixture;
        FolderSystemItem* folder = folderOfGrowingFiles(fixture, count);
        FolderContentStructureImpl structure;
        structure.update(folder);
        ASSERT_EQ(structure.numberOfChildren(), std::size_t(count));
        const bool sorted = count <= 2999;
        EXPECT_EQ(structure.child(0)->size(), sorted ? count : 1) << count;
        EXPECT_EQ(structure.child(std::size_t(count) - 1)->size(), sorted ? 1 : count) << count;
    }
}

TEST(FolderContentStructureTest, AFolderFlaggedSortedKeepsTheTreeOrder)
{
    BrowserTree fixture;
    BrowserTree::file(fixture.root, "small", 1);
    BrowserTree::file(fixture.root, "big", 100);
    // The flag alone stops the sorting: small with 1 byte stays above big with 100, although two
    // rows are far below the size limit.
    fixture.root->setSorted(true);
    FolderContentStructureImpl structure;
    structure.update(fixture.root);
    EXPECT_EQ(titles(structure), QStringList({ "small", "big" }));
}

TEST(FolderContentStructureTest, EqualSizesAreInNaturalCaseInsensitiveOrderAndStable)
{
    BrowserTree fixture;
    // All have 7 bytes, so only the names decide. Digits compare as numbers, which puts file2
    // before file10, and file02b follows file2a because 02 equals 2 and b comes after a.
    for (const char* name : { "file10", "Banana", "file2", "apple", "x", "X", "file02b", "file2a" })
        BrowserTree::file(fixture.root, name, 7);
    // One byte more puts this file first although its name would be last.
    BrowserTree::file(fixture.root, "zzz", 8);
    FolderContentStructureImpl structure;
    structure.update(fixture.root);
    // "x" and "X" compare equal and keep the tree's order.
    EXPECT_EQ(titles(structure),
        QStringList({ "zzz", "apple", "Banana", "file2", "file2a", "file02b", "file10", "x", "X" }));
}

TEST(FolderContentStructureTest, RowsKeepTheirIdentityWhileTheFolderStaysShown)
{
    BrowserTree fixture;
    BrowserTree::file(fixture.root, "big", 12);
    FolderSystemItem* growing = BrowserTree::folder(fixture.root, "growing");
    BrowserTree::file(growing, "a", 10);
    FolderSystemItem* other = BrowserTree::folder(fixture.root, "other");
    BrowserTree::file(other, "b", 1);
    fixture.root->calctotalsizeex();
    FolderContentStructureImpl structure;

    structure.update(fixture.root);
    // big has 12 bytes and growing has 10, so the growing folder starts in the second row.
    const OutlineListItemPtr first = structure.child(1);
    ASSERT_EQ(first->systemItem().get(), growing);
    BrowserTree::file(growing, "more", 5);
    // Brings the folder's total to 15, which now outranks the 12 of big.
    fixture.root->calctotalsizeex();
    structure.update(fixture.root);
    EXPECT_EQ(structure.child(0), first) << "the grown folder is now first, the same row object";
    EXPECT_EQ(first->size(), 15);

    // Showing another folder drops the cached rows. The old row is still held in first, so its
    // address cannot be reused and the comparison below really tells two objects apart.
    structure.update(other);
    structure.update(fixture.root);
    const auto again = structure.displayItems({ growing });
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again.front(), first);
}

TEST(FolderContentStructureTest, SpecialAndCutItemsNeverBecomeRows)
{
    BrowserTree fixture;
    BrowserTree::file(fixture.root, "kept", 5);
    // These sizes all exceed the 5 bytes of kept, so an item that slipped through would appear
    // above it.
    SpecialSystemItem::initWithType(SpecialSystemItemType::Unscanned, fixture.root, QString(), 50);
    SpecialSystemItem::initWithType(SpecialSystemItemType::Inaccessible, fixture.root, QString(), 40);
    SpecialSystemItem::initWithType(SpecialSystemItemType::Purgeable, fixture.root, QString(), 30);
    FileSystemItem* gone = BrowserTree::file(fixture.root, "gone", 20);
    FolderSystemItem* goneFolder = BrowserTree::folder(fixture.root, "goneFolder");
    BrowserTree::file(goneFolder, "inside", 3);
    fixture.root->replaceChild(gone, CutItems::createOrGetCutItem(*gone));
    fixture.root->replaceChild(goneFolder, CutItems::createOrGetCutItem(*goneFolder));
    // A cut item takes the place of the child it replaces. kept is at 0 and the special items are
    // at 1 to 3, which leaves 4 and 5.
    ASSERT_TRUE(fixture.root->childAtIndex(4)->isCutItem());
    ASSERT_TRUE(fixture.root->childAtIndex(5)->isCutItem());

    FolderContentStructureImpl structure;
    structure.update(fixture.root);
    EXPECT_EQ(titles(structure), QStringList({ "kept" }));
}

TEST(FolderContentStructureTest, AFileOrNothingGivesNoRowsAndRowsNeverExpand)
{
    BrowserTree fixture;
    FileSystemItem* file = BrowserTree::file(fixture.root, "a", 1);
    FolderSystemItem* empty = BrowserTree::folder(fixture.root, "empty");
    FolderContentStructureImpl structure;
    structure.update(fixture.root);
    ASSERT_EQ(structure.numberOfChildren(), 2u);
    EXPECT_EQ(structure.numberOfChildren(structure.child(0).get()), 0u);

    // The root's two rows are still shown when the first of these arrives, so update has to clear
    // them. The casts give the list a single element type.
    for (FileSystemItem* item :
        { file, static_cast<FileSystemItem*>(empty), static_cast<FileSystemItem*>(nullptr) }) {
        structure.update(item);
        EXPECT_EQ(structure.numberOfChildren(), 0u);
        EXPECT_EQ(structure.countOfUnscannedFiles() + structure.countOfUnscannedFolders(), 0);
    }
}

TEST(FolderContentStructureTest, DisplayItemsAnswersOnlyCachedRowsInTheOrderGiven)
{
    BrowserTree fixture;
    FileSystemItem* a = BrowserTree::file(fixture.root, "a", 2);
    FileSystemItem* b = BrowserTree::file(fixture.root, "b", 1);
    BrowserTree other("/elsewhere");
    FileSystemItem* stranger = BrowserTree::file(other.root, "s", 1);
    FolderContentStructureImpl structure;
    EXPECT_TRUE(structure.displayItems({ a, b }).empty());

    structure.update(fixture.root);
    // The request runs against the shown order, where a with 2 bytes comes before b with 1. The
    // item from the other tree is skipped and leaves no empty slot.
    const auto rows = structure.displayItems({ b, stranger, a });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->systemItem().get(), b);
    EXPECT_EQ(rows[1]->systemItem().get(), a);
}

TEST(FolderContentStructureTest, RowsKeepTheTreeAliveAfterEveryOtherHolderDropsIt)
{
    FolderContentStructureImpl structure;
    // Observes the tree without keeping it alive.
    std::weak_ptr<FileSystemTree> watched;
    {
        BrowserTree fixture;
        watched = fixture.tree;
        BrowserTree::file(fixture.root, "kept", 1);
        structure.update(fixture.root);
    }
    ASSERT_FALSE(watched.expired());
    // The path contains the root's own path, so the parents must still exist, not just the file.
    EXPECT_EQ(structure.child(0)->path(), QStringLiteral("/data/kept"));
    // Showing nothing releases the rows, and with them the last hold on the tree.
    structure.update(nullptr);
    EXPECT_TRUE(watched.expired());
}
