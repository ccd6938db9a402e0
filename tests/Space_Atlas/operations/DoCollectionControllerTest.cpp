/*
 * Puts an item of a second tree into the collection and drops the local pointer, so that the tree
 * lives on through the collection's hold alone; resetting the collection must then free the tree
 * without reporting another removal to the diagram.
 */
#include "CollectionFixture.h"

#include <gtest/gtest.h>

TEST(DoCollectionController, ItemsKeepTheirTreeAliveAndTeardownTellsNobody)
{
    CollectionFixture fixture;
    std::weak_ptr<FileSystemTree> otherTreeWatch;
    {
        auto otherTree = FileSystemTree::create();
        otherTreeWatch = otherTree;
        VolumeSystemItem* otherRoot = VolumeSystemItem::initWithPath(*otherTree, "/mnt/other", 1, 1);
        FileSystemItem* file = FileSystemItem::initWithPathSize("f", otherRoot, 1, 0, false, false);
        fixture.collection->model().addItemsToCollection({ file->ref() });
    }
    ASSERT_FALSE(otherTreeWatch.expired());
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/other/f" }));
    const auto removedBefore = fixture.diagram->removed.size();
    fixture.collection.reset();
    EXPECT_TRUE(otherTreeWatch.expired());
    EXPECT_EQ(fixture.diagram->removed.size(), removedBefore);
}
