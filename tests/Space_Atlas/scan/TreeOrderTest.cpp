/*
 * Tests the order of children in a folder, from comparing two names up to sorting a whole tree and
 * inserting into a sorted one. Larger totals come first and equal totals fall back to numeric name
 * order, while unscanned and inaccessible space stay at the end whatever their size. Totals must
 * be computed before sorting, since a folder's rank depends on them. The tests read the result
 * back as a list of names through childNames.
 */
#include "TreeFixture.h"

#include "Space_Atlas/scan/ItemOrdering.h"
#include "Space_Atlas/scan/TreeSorter.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Special items appear as a marker for their kind instead of their name, so an expected list shows
// at once where they ended up.
std::vector<std::string> childNames(const FileSystemItem* folder)
{
    std::vector<std::string> names;
    for (const FileSystemItem* child : folder->childrenArray())
        names.emplace_back(child->isPurgeable() ? "<purgeable>"
                : child->isInaccessible()       ? "<inaccessible>"
                : child->isUnscanned()          ? "<unscanned>"
                                                : std::string(child->nameBytes()));
    return names;
}

using Names = std::vector<std::string>;

} // namespace

TEST(TreeOrder, NumericNameOrder)
{
    // Runs of digits compare as numbers, so 10 comes after 2 and v1.10 after v1.9. Leading zeros
    // do not count: 007 and 7 compare equal although the names differ.
    struct Case {
        const char* left;
        const char* right;
        int expected;
    } cases[] = {
        { "file2", "file10", -1 }, { "file10", "file2", 1 }, { "file2", "file2", 0 },
        { "a", "B", 1 }, // case-sensitive: upper case first
        { "file", "file1", -1 }, { "x9y", "x10a", -1 }, { "007", "7", 0 }, { "v1.10", "v1.9", 1 },
        { "", "a", -1 }, { "99999999999999999999", "100000000000000000000", -1 }, // beyond 64 bits
    };
    for (const Case& c : cases) {
        int result = ItemOrdering::compareNamesNumeric(c.left, c.right);
        // Only the sign of the result is part of the contract, so it is reduced to -1, 0 or 1.
        EXPECT_EQ((result > 0) - (result < 0), c.expected) << c.left << " vs " << c.right;
    }
}

TEST(TreeOrder, SortBySizeThenNamesWithSpecialSpaceLast)
{
    VolumeFixture volume(100000, 0);
    VolumeSystemItem* root = volume.root;
    TreeFixture::file(root, "file10", 50);
    SpecialSystemItem::initWithType(SpecialSystemItemType::Unscanned, root, "Unscanned Disk Space", 90000);
    TreeFixture::file(root, "file2", 50);
    SpecialSystemItem::initWithType(SpecialSystemItemType::Purgeable, root, "Purgeable Disk Space", 70);
    SpecialSystemItem::initWithType(
        SpecialSystemItemType::Inaccessible, root, "Inaccessible Disk Space", 80000);
    FolderSystemItem* big = TreeFixture::folder(root, "big");
    TreeFixture::file(big, "small", 1);
    TreeFixture::file(big, "large", 200);
    FolderSystemItem* package = TreeFixture::package(root, "Z.app", 60);
    // Gives big its total of 201 from its two files; without it the sort would not have that size
    // to rank by.
    root->calctotalsize();

    TreeSorter::sortWholeTree(*root);
    // By size: big 201, purgeable 70, Z.app 60, then the two files of 50, where 2 comes before 10.
    // Purgeable space is ranked like an ordinary item, but the 90000 and 80000 of the other two do
    // not bring them forward.
    EXPECT_EQ(childNames(root),
        (Names { "big", "<purgeable>", "Z.app", "file2", "file10", "<unscanned>", "<inaccessible>" }));
    EXPECT_EQ(childNames(big), (Names { "large", "small" }));
    EXPECT_TRUE(root->isSorted());
    EXPECT_TRUE(big->isSorted());
    EXPECT_FALSE(package->isSorted()); // never descended

    // A folder without a children array stays unsorted.
    TreeFixture empty;
    TreeSorter::sortWholeTree(*empty.root);
    EXPECT_FALSE(empty.root->isSorted());
}

TEST(TreeOrder, InsertChildSortingTakesTheRankOfTheSort)
{
    VolumeFixture volume(1000, 0);
    VolumeSystemItem* root = volume.root;
    for (const char* name : { "b", "d" })
        TreeFixture::file(root, name, 100);
    TreeFixture::file(root, "tiny", 5);
    SpecialSystemItem::initWithType(SpecialSystemItemType::Unscanned, root, "Unscanned Disk Space", 500);
    root->calctotalsize();
    TreeSorter::sortWholeTree(*root);
    ASSERT_EQ(childNames(root), (Names { "b", "d", "tiny", "<unscanned>" }));

    // The item is created outside the children array; insertChildSorting is what places it there.
    auto insert = [&](const char* name, std::int64_t size) {
        TreeSorter::insertChildSorting(*root, FileSystemItem::initWithPathSizeNoParent(name, root, size, 0, false, false));
    };
    // Among the items of 100 the name decides, so c lands between b and d. huge, with 400, goes
    // first although unscanned space has 500, and least, with 1, still goes before that space.
    insert("c", 100);
    insert("a", 100);
    insert("huge", 400);
    insert("e", 100);
    insert("least", 1);
    EXPECT_EQ(childNames(root), (Names { "huge", "a", "b", "c", "d", "e", "tiny", "least", "<unscanned>" }));
}

TEST(TreeOrder, SpecialItemsSizeSumsTheTrailingRun)
{
    VolumeFixture volume(1000, 0);
    VolumeSystemItem* root = volume.root;
    std::size_t index = 99;
    EXPECT_EQ(root->specialItemsSize(index), 0);
    EXPECT_EQ(index, 99u); // no children array: the index is left alone

    // The call returns the sum of the special items at the end of the array and sets index to
    // where that run begins.
    SpecialSystemItem::initWithType(SpecialSystemItemType::Purgeable, root, "Purgeable Disk Space", 30);
    SpecialSystemItem::initWithType(SpecialSystemItemType::Inaccessible, root, "Inaccessible Disk Space", 20);
    EXPECT_EQ(root->specialItemsSize(index), 50);
    EXPECT_EQ(index, 0u); // all special

    // With three children and no special one last, the run is empty and index equals the child
    // count.
    FileSystemItem* file = TreeFixture::file(root, "f", 7);
    EXPECT_EQ(root->specialItemsSize(index), 0);
    EXPECT_EQ(index, 3u); // a plain last child ends the run at once

    root->removeChild(file);
    TreeFixture::file(root, "first", 7);
    TreeSorter::sortWholeTree(*root); // first, purgeable(30) ... sorted by size, inaccessible last
    EXPECT_EQ(childNames(root), (Names { "<purgeable>", "first", "<inaccessible>" }));
    // Purgeable space now stands before a plain file, so it is outside the run and only the 20
    // counts.
    EXPECT_EQ(root->specialItemsSize(index), 20);
    EXPECT_EQ(index, 2u);

    root->removeChild(root->childAtIndex(0));
    root->removeChild(root->childAtIndex(0));
    root->removeChild(root->childAtIndex(0));
    // An array that exists but is empty sets index to 0, whereas a missing array left it
    // untouched.
    EXPECT_EQ(root->specialItemsSize(index), 0);
    EXPECT_EQ(index, 0u); // an empty children array
}

TEST(TreeOrder, CompareItemsPutsFoldersFirstThenLargerTotals)
{
    TreeFixture fixture;
    FolderSystemItem* folder = TreeFixture::folder(fixture.root, "folder");
    TreeFixture::file(folder, "x", 1);
    FileSystemItem* big = TreeFixture::file(fixture.root, "big", 50);
    FileSystemItem* other = TreeFixture::file(fixture.root, "other", 50);
    fixture.root->calctotalsize();
    // The folder totals 1 against 50, so only being a folder can put it first here; with true it
    // comes after big.
    EXPECT_LT(ItemOrdering::compareItems(*folder, *big, false), 0);
    EXPECT_GT(ItemOrdering::compareItems(*folder, *big, true), 0);
    // Equal totals compare as equal even though the names differ: names play no part in this
    // comparison.
    EXPECT_EQ(ItemOrdering::compareItems(*big, *other, false), 0);

    EXPECT_FALSE(ItemOrdering::dateFrom1904Value(0).isValid());
    // The seconds sit above the low 16 bits, which are dropped. 86400 seconds is one day, so the
    // date is 2 January 1904, midnight UTC.
    QDateTime date = ItemOrdering::dateFrom1904Value(std::uint64_t(86400) << 16 | 0x1234);
    EXPECT_EQ(date, QDateTime(QDate(1904, 1, 2), QTime(0, 0), Qt::UTC));
}
