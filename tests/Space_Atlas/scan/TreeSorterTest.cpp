/*
 * Compares the two sorting entry points on a large random tree. The same seed builds the tree
 * twice, each copy is sorted by a different function, and the names are then collected depth first
 * and compared.
 */
#include "Space_Atlas/scan/TreeSorter.h"
#include "TreeFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Two identical trees of many folders, with many equal sizes so that names decide.
void build(FolderSystemItem* root, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<FolderSystemItem*> folders { root };
    for (int index = 0; index < 6000; ++index) {
        // The parent is drawn from the folders made so far, so the nesting depth varies.
        FolderSystemItem* parent = folders[random() % folders.size()];
        const std::string name = "d" + std::to_string(random() % 500);
        folders.push_back(TreeFixture::folder(parent, name.c_str()));
    }
    for (int index = 0; index < 30000; ++index) {
        FolderSystemItem* parent = folders[random() % folders.size()];
        const std::string name = "f" + std::to_string(random() % 1000);
        // Only four sizes occur, 0 to 12288, which gives many ties.
        const std::int64_t size = std::int64_t(random() % 4) * 4096;
        // Passes the size on to the folders above, so totals are right without a calctotalsize.
        TreeFixture::file(parent, name.c_str(), size)->getParent()->increaseTotalSize(size);
    }
}

void collectOrder(const FolderSystemItem* folder, std::vector<std::string>& order, bool& allSorted)
{
    // A folder without a children array never gets the sorted flag, so it does not count as a
    // failure.
    allSorted = allSorted && (folder->isSorted() || !folder->hasChildrenArray());
    for (const FileSystemItem* child : folder->childrenArray()) {
        order.emplace_back(child->nameBytes());
        if (const FolderSystemItem* sub = child->asFolder())
            collectOrder(sub, order, allSorted);
    }
}

TEST(TreeSorter, sortsEveryFolderAsTheSerialSortDoes)
{
    TreeFixture parallel;
    TreeFixture serial;
    build(parallel.root, 7);
    build(serial.root, 7);
    TreeSorter::sortChildrenBySize(parallel.root, 4);
    TreeSorter::sortWholeTree(*serial.root);

    std::vector<std::string> parallelOrder;
    std::vector<std::string> serialOrder;
    bool parallelSorted = true;
    bool serialSorted = true;
    collectOrder(parallel.root, parallelOrder, parallelSorted);
    collectOrder(serial.root, serialOrder, serialSorted);
    EXPECT_TRUE(parallelSorted);
    EXPECT_TRUE(serialSorted);
    // 6000 folders and 30000 files; the root itself is not listed.
    ASSERT_EQ(parallelOrder.size(), 36000u);
    EXPECT_EQ(parallelOrder, serialOrder);
}

} // namespace
