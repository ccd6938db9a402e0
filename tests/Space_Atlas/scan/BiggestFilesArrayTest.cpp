/*
 * Checks the ranking of the largest items, a list of limited length sorted by falling size. Single
 * inserts show the order, the limit and which kinds of item are refused. The checked insert
 * handles a package that is already listed and has grown since. The fill walks a whole subtree and
 * offers what it finds to the same list. Sizes come from the tree's computed totals, so a package
 * must have its total recalculated before it is ranked.
 */
#include "TreeFixture.h"

#include "Space_Atlas/scan/BiggestFilesCapacity.h"
#include "Space_Atlas/scan/CutItems.h"
#include "Space_Atlas/scan/TreeFileUpdates.h"
#include "Space_Atlas/scan/BiggestFilesRanking.h"
#include "Space_Atlas/scan/FileSystemHiddenItem.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Returns the names in ranking order, so that one comparison covers both membership and order.
std::vector<std::string> namesOf(const BiggestFilesArray& array)
{
    std::vector<std::string> names;
    for (const ItemRef& item : array)
        names.emplace_back(item->nameBytes());
    return names;
}

using Names = std::vector<std::string>;

} // namespace

TEST(BiggestFilesArray, FullArrayRefusesAnEqualItemAndDropsItsLastForALargerOne)
{
    TreeFixture fixture;
    BiggestFilesArray array;
    // Sizes fall from 1000 to 901, one item for each place, so each position can be worked out
    // from the size.
    for (int index = 0; index < int(maxBiggestFiles); ++index)
        ASSERT_TRUE(BiggestFilesRanking::insert2BiggestFilesArray(*TreeFixture::file(fixture.root, "f", 1000 - index), array));
    ASSERT_EQ(array.size(), maxBiggestFiles);
    FileSystemItem* last = array.back().get();
    ASSERT_EQ(last->gettotalsize(), 901);

    // At the limit an item must be larger than the last one. An equal 901 would gain nothing and
    // is turned away, and the last entry stays the same object.
    EXPECT_FALSE(BiggestFilesRanking::insert2BiggestFilesArray(*TreeFixture::file(fixture.root, "equal", 901), array));
    EXPECT_FALSE(BiggestFilesRanking::insert2BiggestFilesArray(*TreeFixture::file(fixture.root, "smaller", 3), array));
    EXPECT_EQ(array.back().get(), last);
    EXPECT_EQ(array.size(), maxBiggestFiles);

    // Sizes 1000 down to 950 hold indexes 0 to 50, so the new 950 goes behind its equal at index
    // 51. The old 901 falls out and 902 becomes the last.
    FileSystemItem* larger = TreeFixture::file(fixture.root, "larger", 950);
    EXPECT_TRUE(BiggestFilesRanking::insert2BiggestFilesArray(*larger, array));
    EXPECT_EQ(array.size(), maxBiggestFiles);
    EXPECT_EQ(array.back()->gettotalsize(), 902);
    EXPECT_EQ(array[51].get(), larger); // after the 51 entries of 951 and more
}

TEST(BiggestFilesArray, EqualSizesKeepInsertionOrder)
{
    TreeFixture fixture;
    BiggestFilesArray array;
    for (const char* name : { "first", "second", "third" })
        BiggestFilesRanking::insert2BiggestFilesArray(*TreeFixture::file(fixture.root, name, 10), array);
    // The larger item goes in front and shifts the others without mixing them. The next one of
    // size 10 then goes behind all its equals.
    BiggestFilesRanking::insert2BiggestFilesArray(*TreeFixture::file(fixture.root, "big", 20), array);
    BiggestFilesRanking::insert2BiggestFilesArray(*TreeFixture::file(fixture.root, "fourth", 10), array);
    EXPECT_EQ(namesOf(array), (Names { "big", "first", "second", "third", "fourth" }));
}

TEST(BiggestFilesArray, GrownPackageMovesUpInsteadOfAppearingTwice)
{
    TreeFixture fixture;
    BiggestFilesArray array;
    BiggestFilesRanking::insert2BiggestFilesArray(*TreeFixture::file(fixture.root, "a", 300), array);
    BiggestFilesRanking::insert2BiggestFilesArray(*TreeFixture::file(fixture.root, "b", 200), array);
    FolderSystemItem* package = TreeFixture::package(fixture.root, "Big.app", 100);
    package->calctotalsize();
    // This variant first looks for the item in the list. The plain insert is enough for items
    // offered once, while a package may be offered again and again as it grows.
    EXPECT_TRUE(BiggestFilesRanking::insert2BiggestFilesArrayWithCheck_Added(*package, array));
    EXPECT_EQ(namesOf(array), (Names { "a", "b", "Big.app" }));

    package->addFileSizeForAll(150); // the walk finds more files inside
    package->calctotalsize();
    // 100 + 150 gives 250, which belongs between 300 and 200. The answer is true because the order
    // has changed, not because an entry was added.
    EXPECT_TRUE(BiggestFilesRanking::insert2BiggestFilesArrayWithCheck_Added(*package, array));
    EXPECT_EQ(namesOf(array), (Names { "a", "Big.app", "b" }));

    package->addFileSizeForAll(1000);
    package->calctotalsize();
    // Now 1250, so the package moves past the remaining larger entry to the front.
    EXPECT_TRUE(BiggestFilesRanking::insert2BiggestFilesArrayWithCheck_Added(*package, array));
    EXPECT_EQ(namesOf(array), (Names { "Big.app", "a", "b" }));
    // Already first: nothing to do.
    EXPECT_FALSE(BiggestFilesRanking::insert2BiggestFilesArrayWithCheck_Added(*package, array));
    EXPECT_EQ(array.size(), 3u);
}

TEST(BiggestFilesArray, SpecialHiddenAndAnimatedItemsStayOut)
{
    VolumeFixture volume(1 << 20, 0);
    BiggestFilesArray array;
    // Half the volume's size would put this item first, so only its kind can be the reason for the
    // refusal.
    auto special = SpecialSystemItem::initWithType(
        SpecialSystemItemType::Inaccessible, volume.root, "Inaccessible Disk Space", 1 << 19);
    EXPECT_FALSE(BiggestFilesRanking::insert2BiggestFilesArray(*special, array));
    FileSystemItem* hidden
        = FileSystemHiddenItem::initWithPathSizeNoParent("h", volume.root, 99, 0, true, false);
    EXPECT_FALSE(BiggestFilesRanking::insert2BiggestFilesArray(*hidden, array));

    FileSystemItem* cut = CutItems::createOrGetCutItem(*TreeFixture::file(volume.root, "cut", 5));
    // Just short of 1 the item is still being animated and is refused. At exactly 1.0 the same
    // item is accepted.
    CutItems::setDrawCoefficient(*cut, 0.999);
    EXPECT_FALSE(BiggestFilesRanking::insert2BiggestFilesArray(*cut, array));
    CutItems::setDrawCoefficient(*cut, 1.0);
    EXPECT_TRUE(BiggestFilesRanking::insert2BiggestFilesArray(*cut, array));
    EXPECT_EQ(array.size(), 1u);
}

TEST(BiggestFilesArray, FillOffersFilesAndPackagesOfTheWholeSubtree)
{
    VolumeFixture volume(1 << 20, 0);
    VolumeSystemItem* root = volume.root;
    FolderSystemItem* docs = TreeFixture::folder(root, "docs");
    TreeFixture::file(docs, "report", 70);
    FolderSystemItem* deeper = TreeFixture::folder(docs, "deeper");
    TreeFixture::file(deeper, "deep", 90);
    TreeFixture::package(root, "App.app", 80);
    TreeFixture::file(root, "top", 10);
    // This item and the hidden one below are larger than any file here, so they would lead the
    // list if the fill let them in.
    SpecialSystemItem::initWithType(SpecialSystemItemType::Purgeable, root, "Purgeable Disk Space", 5000);
    root->addChild(FileSystemHiddenItem::initWithPathSizeNoParent("h", root, 6000, 0, true, false));
    FolderSystemItem* removed = TreeFixture::folder(root, "removed");
    TreeFixture::file(removed, "gone", 100);
    // Totals must be in place before the removal and the fill, which rely on sizes.
    root->calctotalsize();
    std::vector<ItemRef> cuts;
    ASSERT_TRUE(TreeFileUpdates::updateRemovingItemsByPaths(*root, { "/mnt/disk/removed" }, cuts));
    // Half drawn, the removed folder is still in motion, and the walk must skip everything inside
    // it too.
    CutItems::setDrawCoefficient(*cuts[0], 0.5);

    BiggestFilesArray array;
    BiggestFilesRanking::fillBiggestFilesArray(*root, array);
    // Files at every depth and the package share one order: 90, 80, 70, 10. Plain folders are
    // walked through but not listed.
    EXPECT_EQ(namesOf(array), (Names { "deep", "App.app", "report", "top" }));

    // Fully drawn, the cut folder is walked again and its file of 100 takes the lead. The list is
    // emptied first so that it shows this fill alone.
    CutItems::setDrawCoefficient(*cuts[0], 1.0);
    array.clear();
    BiggestFilesRanking::fillBiggestFilesArray(*root, array);
    EXPECT_EQ(namesOf(array), (Names { "gone", "deep", "App.app", "report", "top" }));

    BiggestFilesArray none;
    // The starting item itself is not offered, so a file without children yields nothing.
    BiggestFilesRanking::fillBiggestFilesArray(*TreeFixture::file(root, "leaf", 1), none);
    EXPECT_TRUE(none.empty());
}
