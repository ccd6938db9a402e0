#include "TreeFixture.h"

#include "Space_Atlas/scan/BiggestFilesCapacity.h"
#include "Space_Atlas/scan/FileSystemHiddenItem.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
    for (int index = 0; index < int(maxBiggestFiles); ++index)
        ASSERT_TRUE(TreeFixture::file(fixture.root, "f", 1000 - index)->insert2BiggestFilesArray(array));
    ASSERT_EQ(array.size(), maxBiggestFiles);
    FileSystemItem* last = array.back().get();
    ASSERT_EQ(last->gettotalsize(), 901);

    EXPECT_FALSE(TreeFixture::file(fixture.root, "equal", 901)->insert2BiggestFilesArray(array));
    EXPECT_FALSE(TreeFixture::file(fixture.root, "smaller", 3)->insert2BiggestFilesArray(array));
    EXPECT_EQ(array.back().get(), last);
    EXPECT_EQ(array.size(), maxBiggestFiles);

    FileSystemItem* larger = TreeFixture::file(fixture.root, "larger", 950);
    EXPECT_TRUE(larger->insert2BiggestFilesArray(array));
    EXPECT_EQ(array.size(), maxBiggestFiles);
    EXPECT_EQ(array.back()->gettotalsize(), 902);
    EXPECT_EQ(array[51].get(), larger); // after the 51 entries of 951 and more
}

TEST(BiggestFilesArray, EqualSizesKeepInsertionOrder)
{
    TreeFixture fixture;
    BiggestFilesArray array;
    for (const char* name : { "first", "second", "third" })
        TreeFixture::file(fixture.root, name, 10)->insert2BiggestFilesArray(array);
    TreeFixture::file(fixture.root, "big", 20)->insert2BiggestFilesArray(array);
    TreeFixture::file(fixture.root, "fourth", 10)->insert2BiggestFilesArray(array);
    EXPECT_EQ(namesOf(array), (Names { "big", "first", "second", "third", "fourth" }));
}

TEST(BiggestFilesArray, GrownPackageMovesUpInsteadOfAppearingTwice)
{
    TreeFixture fixture;
    BiggestFilesArray array;
    TreeFixture::file(fixture.root, "a", 300)->insert2BiggestFilesArray(array);
    TreeFixture::file(fixture.root, "b", 200)->insert2BiggestFilesArray(array);
    FolderSystemItem* package = TreeFixture::package(fixture.root, "Big.app", 100);
    package->calctotalsize();
    EXPECT_TRUE(package->insert2BiggestFilesArrayWithCheck_Added(array));
    EXPECT_EQ(namesOf(array), (Names { "a", "b", "Big.app" }));

    package->addFileSizeForAll(150); // the walk finds more files inside
    package->calctotalsize();
    EXPECT_TRUE(package->insert2BiggestFilesArrayWithCheck_Added(array));
    EXPECT_EQ(namesOf(array), (Names { "a", "Big.app", "b" }));

    package->addFileSizeForAll(1000);
    package->calctotalsize();
    EXPECT_TRUE(package->insert2BiggestFilesArrayWithCheck_Added(array));
    EXPECT_EQ(namesOf(array), (Names { "Big.app", "a", "b" }));
    // Already first: nothing to do.
    EXPECT_FALSE(package->insert2BiggestFilesArrayWithCheck_Added(array));
    EXPECT_EQ(array.size(), 3u);
}

TEST(BiggestFilesArray, SpecialHiddenAndAnimatedItemsStayOut)
{
    VolumeFixture volume(1 << 20, 0);
    BiggestFilesArray array;
    auto special = SpecialSystemItem::initWithType(
        SpecialSystemItemType::Inaccessible, volume.root, "Inaccessible Disk Space", 1 << 19);
    EXPECT_FALSE(special->insert2BiggestFilesArray(array));
    FileSystemItem* hidden
        = FileSystemHiddenItem::initWithPathSizeNoParent("h", volume.root, 99, 0, true, false);
    EXPECT_FALSE(hidden->insert2BiggestFilesArray(array));

    FileSystemItem* cut = TreeFixture::file(volume.root, "cut", 5)->createOrGetCutItem();
    cut->setDrawCoefficient(0.999);
    EXPECT_FALSE(cut->insert2BiggestFilesArray(array));
    cut->setDrawCoefficient(1.0);
    EXPECT_TRUE(cut->insert2BiggestFilesArray(array));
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
    SpecialSystemItem::initWithType(SpecialSystemItemType::Purgeable, root, "Purgeable Disk Space", 5000);
    root->addChild(FileSystemHiddenItem::initWithPathSizeNoParent("h", root, 6000, 0, true, false));
    FolderSystemItem* removed = TreeFixture::folder(root, "removed");
    TreeFixture::file(removed, "gone", 100);
    root->calctotalsize();
    std::vector<ItemRef> cuts;
    ASSERT_TRUE(root->updateRemovingItemsByPaths({ "/mnt/disk/removed" }, cuts));
    cuts[0]->setDrawCoefficient(0.5);

    BiggestFilesArray array;
    root->fillBiggestFilesArray(array);
    EXPECT_EQ(namesOf(array), (Names { "deep", "App.app", "report", "top" }));

    cuts[0]->setDrawCoefficient(1.0);
    array.clear();
    root->fillBiggestFilesArray(array);
    EXPECT_EQ(namesOf(array), (Names { "gone", "deep", "App.app", "report", "top" }));

    BiggestFilesArray none;
    TreeFixture::file(root, "leaf", 1)->fillBiggestFilesArray(none);
    EXPECT_TRUE(none.empty());
}
