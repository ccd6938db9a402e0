/*
 * Checks how a tree or an unscanned row is turned into rings of sectors, without painting
 * anything. Each test builds a root with chosen sizes, shows it through LayoutHarness and compares
 * a ring with the expected items, starts, widths and colour flags. A width is a size divided by
 * the scene's total, and a start is the sum of what lies before it. Whether a folder is marked as
 * sorted decides what happens to children too thin to draw: they are gathered in one remainder or
 * leave gaps where they stand. Tests of a running scan must name the scanned path before showing
 * the root.
 */
#include "DiagramFixtures.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/diagram/RadialLayout.h"

#include <gtest/gtest.h>

namespace {

// One sector as a test expects it, with start and width as fractions of a full turn. The item is
// null for sectors with no file behind them, such as free space.
struct Expected {
    const FileSystemItem* item;
    double start;
    double width;
    RadialColorFlag flag;
};

// Compares a whole ring in order, so an extra, missing or swapped sector fails too. Markers and
// the remainder mark are not compared here; tests that depend on them check them separately.
void expectRing(const std::vector<RadialSector>& ring, const std::vector<Expected>& expected)
{
    // Guards the indexing below. A failure here returns from this helper only, and the calling
    // test carries on.
    ASSERT_EQ(ring.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ring[index].item, expected[index].item);
        EXPECT_NEAR(ring[index].start, expected[index].start, 1e-9);
        EXPECT_NEAR(ring[index].width, expected[index].width, 1e-9);
        EXPECT_EQ(ring[index].flag, expected[index].flag);
    }
}

// Adds files that are meant to be too thin for a sector of their own. They share one name, since
// the tests care about the bytes they take up and not about which is which.
void addTinyFiles(FolderSystemItem* folder, int count, std::int64_t size)
{
    for (int index = 0; index < count; ++index)
        DiagramTree::file(folder, "tiny", size);
}

// No view is attached in these tests, so the scene gets its size by hand; the number of rings and
// the smallest sector drawn depend on there being room for them.
struct LayoutHarness : DiagramHarness {
    LayoutHarness() { controller->scene().setBounds(QRectF(0, 0, 800, 600)); }

    // Returns the controller's own layout by reference. Read it before showing another root; after
    // a change to the tree, ask the controller for the layout again.
    const RadialLayout& show(std::shared_ptr<VolumeFolderProtocol> root)
    {
        controller->setRoot(std::move(root), true, true);
        return controller->layout();
    }
};

} // namespace

// The thousand small files are added in two groups around third, and sorting brings them together:
// 200,000 of 1,000,000 bytes become one remainder of 0.2 that starts at 0.7. It carries the folder
// itself as its item. The inaccessible part stays behind it at 0.9, although it is larger than any
// of the small files. The shares are of the folder's counted bytes and not of the volume's
// 2,000,000.
TEST(RadialLayout, SortedFolderEndsWithOneRemainderBeforeItsSpecialItems)
{
    LayoutHarness harness;
    DiagramTree tree("/mnt/disk", 2'000'000, 1'500'000);
    FileSystemItem* half = DiagramTree::file(tree.root, "half", 400'000);
    addTinyFiles(tree.root, 500, 200);
    FileSystemItem* third = DiagramTree::file(tree.root, "third", 300'000);
    addTinyFiles(tree.root, 500, 200);
    SpecialSystemItem* denied = DiagramTree::special(tree.root, SpecialSystemItemType::Inaccessible, 100'000);
    tree.finish();

    const RadialLayout& layout = harness.show(tree.diagramRoot());
    ASSERT_EQ(harness.controller->scene().subLevels(), 1);
    expectRing(layout.rings[1],
        { { half, 0.0, 0.4, RadialColorFlag::Ordinary }, { third, 0.4, 0.3, RadialColorFlag::Ordinary },
            { tree.root, 0.7, 0.2, RadialColorFlag::Remainder },
            { denied, 0.9, 0.1, RadialColorFlag::Hidden } });
    EXPECT_TRUE(layout.rings[1][2].remainder);
    EXPECT_NEAR(layout.endFraction, 1.0, 1e-9);
}

// The same children as in the sorted case, but each group of small files keeps its place as an
// empty stretch: 0.4 to 0.5 before third and 0.8 to 0.9 before the inaccessible part. Later
// sectors must still be moved on by those 0.1 each.
TEST(RadialLayout, UnsortedFolderLeavesGapsForSmallChildren)
{
    LayoutHarness harness;
    DiagramTree tree("/mnt/disk", 2'000'000, 1'500'000);
    FileSystemItem* half = DiagramTree::file(tree.root, "half", 400'000);
    addTinyFiles(tree.root, 500, 200);
    FileSystemItem* third = DiagramTree::file(tree.root, "third", 300'000);
    addTinyFiles(tree.root, 500, 200);
    SpecialSystemItem* denied = DiagramTree::special(tree.root, SpecialSystemItemType::Inaccessible, 100'000);
    tree.recompute();

    const RadialLayout& layout = harness.show(tree.diagramRoot());
    expectRing(layout.rings[1],
        { { half, 0.0, 0.4, RadialColorFlag::Ordinary }, { third, 0.5, 0.3, RadialColorFlag::Ordinary },
            { denied, 0.9, 0.1, RadialColorFlag::Hidden } });
}

// In a sorted folder the first child too small to draw can end the walk over the children, as all
// later ones are no larger. An empty child must not count as that one, or second would be lost
// from the ring.
TEST(RadialLayout, ChildOfSizeZeroNeitherEndsTheLoopNorLeavesAGap)
{
    LayoutHarness harness;
    DiagramTree tree;
    FileSystemItem* first = DiagramTree::file(tree.root, "first", 500);
    DiagramTree::file(tree.root, "empty", 0);
    FileSystemItem* second = DiagramTree::file(tree.root, "second", 500);
    tree.recompute();
    // Marked as sorted by hand, so that the empty file stays between the two large ones.
    tree.root->setSorted(true);

    const RadialLayout& layout = harness.show(tree.diagramRoot());
    expectRing(layout.rings[1],
        { { first, 0.0, 0.5, RadialColorFlag::Ordinary }, { second, 0.5, 0.5, RadialColorFlag::Ordinary } });
}

// A grandchild's start is its folder's start plus its offset inside the folder. The folder begins
// after 250 of 1000 bytes, so inner1 starts at 0.25 and inner2 at 0.25 + 0.5 = 0.75.
TEST(RadialLayout, ChildrenLieInsideTheirFolderOnTheNextRing)
{
    LayoutHarness harness;
    DiagramTree tree;
    DiagramTree::file(tree.root, "before", 250);
    FolderSystemItem* folder = DiagramTree::folder(tree.root, "folder");
    FileSystemItem* inner1 = DiagramTree::file(folder, "inner1", 500);
    FileSystemItem* inner2 = DiagramTree::file(folder, "inner2", 250);
    tree.recompute();

    const RadialLayout& layout = harness.show(tree.diagramRoot());
    ASSERT_EQ(harness.controller->scene().subLevels(), 2);
    expectRing(layout.rings[2],
        { { inner1, 0.25, 0.5, RadialColorFlag::Ordinary },
            { inner2, 0.75, 0.25, RadialColorFlag::Ordinary } });
}

// During a scan the turn stands for all occupied bytes of the volume, here 1,000,000, so the
// 400,000 counted ones fill 0.4 and a sector without an item fills the other 0.6. Its colour is
// that of occupied space; the marker is what shows that it has not been scanned.
TEST(RadialLayout, ScanningVolumeFillsTheRestOfRingOneWithTheNotCountedPart)
{
    LayoutHarness harness;
    DiagramTree tree("/mnt/disk", 1'000'000, 0);
    FileSystemItem* scanned = DiagramTree::file(tree.root, "scanned", 400'000);
    tree.recompute();
    // Has to be set before the root is shown, because the layout treats the volume as being
    // scanned only if this path matches.
    harness.treeController->processing = "/mnt/disk";

    const RadialLayout& layout = harness.show(tree.diagramRoot());
    EXPECT_EQ(harness.controller->scene().totalSize(), 1'000'000);
    expectRing(layout.rings[1],
        { { scanned, 0.0, 0.4, RadialColorFlag::Ordinary },
            { nullptr, 0.4, 0.6, RadialColorFlag::Occupied } });
    EXPECT_EQ(layout.rings[1][1].marker, SectorMarker::Unscanned);

    // Once the scan has counted everything there is no empty piece of sweep.
    DiagramTree::file(tree.root, "rest", 600'000);
    tree.recompute();
    scanDisplayOf(*harness.controller).UpdateRadialStructureDuringProcessByRoot(tree.root);
    ASSERT_EQ(harness.controller->layout().rings[1].size(), 2u);
    EXPECT_EQ(harness.controller->layout().rings[1][1].flag, RadialColorFlag::Ordinary);
}

// A row has no tree to draw, so its ring comes from its capacity and occupied bytes alone: 750 of
// 1000 gives 0.75 occupied and 0.25 free. A folder row has no capacity to compare with and fills
// the whole ring as occupied, even with a size of 0.
TEST(RadialLayout, RowsWithoutScanResultShowOccupiedAndFreeSpace)
{
    LayoutHarness harness;
    auto volume = std::make_shared<FakeRow>(FakeRow::Kind::Volume, "/mnt/usb", 1000, 750);
    const RadialLayout& volumeLayout = harness.show(volume);
    EXPECT_EQ(harness.controller->scene().subLevels(), 1);
    expectRing(volumeLayout.rings[1],
        { { nullptr, 0.0, 0.75, RadialColorFlag::Occupied },
            { nullptr, 0.75, 0.25, RadialColorFlag::Free } });
    EXPECT_EQ(volumeLayout.rings[1][0].marker, SectorMarker::Occupied);
    EXPECT_EQ(volumeLayout.rings[1][1].marker, SectorMarker::Free);

    auto folder = std::make_shared<FakeRow>(FakeRow::Kind::Folder, "/home/ann/Music", 0, 0);
    expectRing(harness.show(folder).rings[1], { { nullptr, 0.0, 1.0, RadialColorFlag::Occupied } });

    // A volume of unknown capacity has no size for a turn: only the centre is drawn.
    auto unknown = std::make_shared<FakeRow>(FakeRow::Kind::Volume, "/mnt/odd", 0, 0);
    EXPECT_EQ(harness.show(unknown).sectorCount(), 0u);
    EXPECT_EQ(harness.controller->scene().subLevels(), 0);
}

// The pointed sector remembers an angle that goes stale when sizes change during a scan. A new
// layout must put it back at its item's start, here 300 of 1000 bytes, or 0.3.
TEST(RadialLayout, PointedSectorFollowsItsItemForward)
{
    LayoutHarness harness;
    DiagramTree tree;
    FileSystemItem* first = DiagramTree::file(tree.root, "first", 300);
    FileSystemItem* second = DiagramTree::file(tree.root, "second", 700);
    tree.recompute();
    harness.show(tree.diagramRoot());
    selectionOf(*harness.controller).pointedSector().setItem(second->ref());
    selectionOf(*harness.controller).pointedSector().setSubLevel(1);
    // A stale angle on purpose, lying before the item's true start.
    selectionOf(*harness.controller).pointedSector().setSkAngle(0.1);
    harness.controller->setNeedsDisplayRadialViewandSelection();
    // The result is not used; the call makes sure the layout has been rebuilt before the angle is
    // read.
    harness.controller->layout();
    EXPECT_DOUBLE_EQ(selectionOf(*harness.controller).pointedSector().skAngle(), 0.3);
    (void)first;
}

// A total of -50 cannot be shared out over a turn, so no ring is made at all instead of sectors
// with negative or undefined widths.
TEST(RadialLayout, NegativeAndEmptyTotalsDrawNothingButTheCentre)
{
    LayoutHarness harness;
    DiagramTree tree;
    DiagramTree::file(tree.root, "broken", -50);
    tree.recompute();
    const RadialLayout& layout = harness.show(tree.diagramRoot());
    EXPECT_EQ(harness.controller->scene().subLevels(), 0);
    EXPECT_EQ(layout.sectorCount(), 0u);
}

// In an unsorted folder every small file still moves the later ones along. Photos holds 100,000 +
// 3 * 100,000 = 400,000 bytes and is the root's only child, so its children's shares are shares of
// the full turn. The second large file, for example, follows 50,000 small ones and one large one
// and starts at 150,000 / 400,000 = 0.375. One file skipped or counted twice where two parts meet
// would shift a start by 0.0000025, far more than the 1e-9 allowed.
TEST(RadialLayout, HugeUnsortedFolderIsReadInPartsWithTheSamePositions)
{
    LayoutHarness harness;
    DiagramTree tree;
    FolderSystemItem* photos = DiagramTree::folder(tree.root, "Photos");
    // 100,000 one-byte files with three large ones among them.
    std::vector<FileSystemItem*> large;
    for (int index = 0; index < 100'000; ++index) {
        if (index == 10 || index == 50'000 || index == 99'990)
            large.push_back(DiagramTree::file(photos, "large", 100'000));
        DiagramTree::file(photos, "small", 1);
    }
    tree.recompute();
    // A sorted folder would put the large files first and never reach the case tested here.
    ASSERT_FALSE(photos->isSorted());

    const RadialLayout& layout = harness.show(tree.diagramRoot());
    ASSERT_EQ(harness.controller->scene().subLevels(), 2);
    const double total = 400'000.0;
    expectRing(layout.rings[2],
        { { large[0], 10 / total, 100'000 / total, RadialColorFlag::Ordinary },
            { large[1], (50'000 + 100'000) / total, 100'000 / total, RadialColorFlag::Ordinary },
            { large[2], (99'990 + 200'000) / total, 100'000 / total, RadialColorFlag::Ordinary } });
}

// The children add up to 910 bytes, and the total is then lowered to 710. What is left after a and
// b is 710 - 900 = -190, so the ring ends with two sectors and no remainder.
TEST(RadialLayout, InconsistentTotalsNeverGiveSectorsOfNoWidth)
{
    LayoutHarness harness;
    DiagramTree tree;
    DiagramTree::file(tree.root, "a", 600);
    DiagramTree::file(tree.root, "b", 300);
    addTinyFiles(tree.root, 10, 1);
    tree.finish();
    // A folder total below its children's sum (as between two updates): the remainder would
    // be negative and is left out, and nothing runs backwards.
    tree.root->decreaseTotalSize(200);
    const RadialLayout& layout = harness.show(tree.diagramRoot());
    ASSERT_EQ(layout.rings[1].size(), 2u);
    for (const RadialSector& sector : layout.rings[1])
        EXPECT_GT(sector.width, 0.0);
}
