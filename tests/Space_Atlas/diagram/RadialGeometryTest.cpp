/*
 * Checks how a view size and a folder tree become rings. The geometry tests derive the centre, the
 * radius, the smallest size drawn and the sector outlines from plain numbers. The level tests
 * count the rings a tree earns, which rests on the same size check, and the limit that lets rings
 * appear one per second during a scan. The last tests sum the sizes that come before an item, once
 * by a walk up the tree and once through a reusable object that must agree with it.
 */
#include "DiagramFixtures.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/diagram/AnimController.h"
#include "Space_Atlas/diagram/RadialGeometry.h"
#include "Space_Atlas/diagram/PrecedingSizes.h"
#include "Space_Atlas/diagram/RadialLevels.h"
#include "Space_Atlas/diagram/RadialView.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A folder chain `depth` levels deep with a file of `fileSize` bytes at every level.
void buildChain(FolderSystemItem* top, int depth, std::int64_t fileSize)
{
    FolderSystemItem* current = top;
    // Runs depth - 1 times, and the last file is added after it: depth 4 gives three folders,
    // files on rings 1 to 4 and 4 x fileSize bytes.
    for (int level = 1; level < depth; ++level) {
        DiagramTree::file(current, "f", fileSize);
        current = DiagramTree::folder(current, ("level" + std::to_string(level)).c_str());
    }
    DiagramTree::file(current, "deepest", fileSize);
}

// Geometry alone, without a controller or a tree. The centre is the middle of an 800 x 600 view,
// and the outline tests measure their points from it.
RadialGeometry geometry(float radius, int subLevels, std::int64_t total)
{
    RadialGeometry result;
    result.center = QPointF(400, 300);
    result.fullRadius = radius;
    result.subLevels = subLevels;
    result.totalSize = total;
    return result;
}

} // namespace

TEST(RadialGeometry, ViewBoundsGiveCentreAndRadius)
{
    DiagramHarness harness;
    RadialView view;
    view.resize(800, 600);
    // Qt holds back the resize event of a hidden widget until it is shown; once visible, the later
    // resize() calls take effect at once.
    view.show();
    view.setController(harness.controller);
    EXPECT_EQ(harness.controller->scene().center(), QPointF(400, 300));
    // The radius is 0.95 of half the shorter side: 300 x 0.95 = 285 here, and 200 x 0.95 = 190 for
    // the 400 x 1000 view.
    EXPECT_FLOAT_EQ(harness.controller->scene().fullRadius(), 285.0f);

    // A resize follows; a degenerate view has no radius and no rings.
    view.resize(400, 1000);
    EXPECT_EQ(harness.controller->scene().center(), QPointF(200, 500));
    EXPECT_FLOAT_EQ(harness.controller->scene().fullRadius(), 190.0f);

    DiagramTree tree;
    DiagramTree::file(tree.root, "a", 100);
    tree.finish();
    harness.controller->setRoot(tree.diagramRoot(), true, true);
    EXPECT_EQ(harness.controller->scene().subLevels(), 1);
    // Half the shorter side is now 0. The ring count has to follow the radius down even though the
    // root and its file are still there.
    view.resize(0, 600);
    EXPECT_EQ(harness.controller->scene().fullRadius(), 0.0f);
    EXPECT_EQ(harness.controller->scene().subLevels(), 0);
}

// An item passes when its arc is at least 3 points long, so the inner rings, being shorter, ask
// for a larger share of the total.
TEST(RadialGeometry, OuterRingThresholdFollowsTheRingTable)
{
    // 285 points, 7 rings: ring 7 (1.0) needs 3 / (285 x 2 pi), about 0.1675 % of the total.
    struct Case {
        int ring;
        std::int64_t smallestPassing;
    };
    const RadialGeometry seven = geometry(285.0f, 7, 1'000'000);
    // Each size is the first whole number above the limit, and one byte less must fail. Ring 7
    // needs 1675.3 bytes, hence 1676; ring 1, at about 0.49 of the radius, needs 1675.3 / 0.49 =
    // 3419.01, hence 3420.
    for (const Case& c : { Case { 7, 1676 }, Case { 6, 1783 }, Case { 1, 3420 } }) {
        SCOPED_TRACE(c.ring);
        EXPECT_TRUE(seven.sizePassesOnRing(c.smallestPassing, c.ring));
        EXPECT_FALSE(seven.sizePassesOnRing(c.smallestPassing - 1, c.ring));
    }
    // Rows past seven rings are zero: nothing passes there.
    EXPECT_FALSE(geometry(285.0f, 8, 1'000'000).sizePassesOnRing(1'000'000, 8));
    // A zero total is no denominator.
    EXPECT_TRUE(geometry(285.0f, 1, 0).sizePassesOnRing(1, 1));
}

TEST(RadialGeometry, FullRingSectorIsAnAnnulusMeetingAtTheRotation)
{
    const RadialGeometry oneRing = geometry(200.0f, 1, 100);
    QPainterPath path;
    oneRing.appendSectorOutline(path, 1, 0.0, 1.0);
    // Inner radius 100, outer 200: the hole and the space outside are not covered.
    EXPECT_FALSE(path.contains(QPointF(400, 300)));
    // This point and the next are 150 from the centre, midway across the ring; the one at y = 90
    // is 210 away, just past the edge.
    EXPECT_TRUE(path.contains(QPointF(400, 450)));
    EXPECT_TRUE(path.contains(QPointF(550, 300)));
    EXPECT_FALSE(path.contains(QPointF(400, 90)));

    // A quarter from fraction 0 runs clockwise from straight up to the right.
    QPainterPath quarter;
    oneRing.appendSectorOutline(quarter, 1, 0.0, 0.25);
    // 106 both ways is 106 x 1.414 = 150 from the centre, midway across the ring at 45 degrees.
    // Qt's y grows downwards, so 300 - 106 lies above the centre; the second point is the mirror
    // image on the left.
    EXPECT_TRUE(quarter.contains(QPointF(400 + 106, 300 - 106)));
    EXPECT_FALSE(quarter.contains(QPointF(400 - 106, 300 - 106)));
}

// Every file is 1,000 of 10,000 bytes, a tenth of the turn, so no level is too small. The seven
// rings of the table are what ends the count.
TEST(RadialLevels, TenLevelsOfLargeItemsGiveSevenRings)
{
    DiagramHarness harness;
    harness.controller->scene().setBounds(QRectF(0, 0, 800, 600));
    DiagramTree tree;
    buildChain(tree.root, 10, 1000);
    tree.finish();
    harness.controller->setRoot(tree.diagramRoot(), true, true);
    EXPECT_EQ(harness.controller->scene().subLevels(), 7);
}

// Each folder has half of the 2,000 counted bytes, but a one-byte file is only 0.05 % of them,
// below the 0.1675 % needed even at the outer edge.
TEST(RadialLevels, VolumeWhoseChildrenAlonePassShowsOneRing)
{
    DiagramHarness harness;
    harness.controller->scene().setBounds(QRectF(0, 0, 800, 600));
    DiagramTree tree("/mnt/disk", 10'000'000, 9'000'000);
    for (const char* name : { "a", "b" }) {
        FolderSystemItem* folder = DiagramTree::folder(tree.root, name);
        for (int index = 0; index < 1000; ++index)
            DiagramTree::file(folder, "tiny", 1);
    }
    tree.finish();
    // A premise of this case: the count is judged on a volume whose max sizes are in place, so the
    // test stops if they are not.
    ASSERT_TRUE(tree.root->isMaxSizesValid());
    harness.controller->setRoot(tree.diagramRoot(), true, true);
    EXPECT_EQ(harness.controller->scene().subLevels(), 1);
}

// The files are 10 of 20,000 bytes, the same 0.05 % as in the volume test, yet here, under an
// ordinary folder, their ring is counted.
TEST(RadialLevels, SortedFolderOfTooSmallChildrenStillCountsItsRing)
{
    DiagramHarness harness;
    harness.controller->scene().setBounds(QRectF(0, 0, 800, 600));
    DiagramTree tree;
    FolderSystemItem* big = DiagramTree::folder(tree.root, "big");
    for (int index = 0; index < 2000; ++index)
        DiagramTree::file(big, "tiny", 10);
    tree.finish();
    harness.controller->setRoot(tree.diagramRoot(), true, true);
    EXPECT_EQ(harness.controller->scene().subLevels(), 2);

    // Unsorted (during a scan), the same small children are not drawn and do not count.
    big->setSorted(false);
    // Counted again explicitly, so that the changed flag is taken into account.
    harness.controller->scene().countSublevels();
    EXPECT_EQ(harness.controller->scene().subLevels(), 1);
}

TEST(RadialLevels, ScannedVolumeGrowsOneRingPerSecondAndDropsAtOnce)
{
    DiagramHarness harness;
    harness.controller->scene().setBounds(QRectF(0, 0, 800, 600));
    DiagramTree tree("/mnt/disk", 100'000, 0);
    buildChain(tree.root, 4, 1000);
    tree.recompute();
    harness.treeController->processing = "/mnt/disk";
    // Started before setRoot(), so the first count is already limited: 1 ring where the chain
    // earns 4.
    scanDisplayOf(*harness.controller).StartAnimation();
    harness.controller->setRoot(tree.diagramRoot(), true, true);
    EXPECT_EQ(harness.controller->scene().subLevels(), 1);

    auto step = [&](double seconds) {
        harness.now += seconds;
        scanDisplayOf(*harness.controller).UpdateRadialStructureDuringProcessByRoot(tree.root);
        return harness.controller->scene().subLevels();
    };
    // Time adds up across calls: 0.5 + 0.5 brings ring 2, and 0.75 + 0.25 brings ring 3. The five
    // idle seconds at the end add nothing, because the tree has only four levels.
    EXPECT_EQ(step(0.5), 1);
    EXPECT_EQ(step(0.5), 2);
    EXPECT_EQ(step(0.75), 2);
    EXPECT_EQ(step(0.25), 3);
    EXPECT_EQ(step(1.0), 4);
    EXPECT_EQ(step(5.0), 4);

    // A huge file makes the deeper items too small: the count drops at once.
    DiagramTree::file(tree.root, "huge", 100'000'000);
    tree.recompute();
    // No time passes in this step, so a drop does not wait for the clock as growth does. 1,000 of
    // some 100,000,000 bytes is far below the limit, and the huge file's ring is the one left.
    EXPECT_EQ(step(0.0), 1);

    // Without the pulse the count is not limited.
    scanDisplayOf(*harness.controller).StopAnimation();
    EXPECT_FALSE(harness.controller->scene().animController().isLimiting());
}

// Before initAnimation() the wanted count passes through unchanged. After it, growth starts from
// 1, while a lower count, even 0, is taken at once.
TEST(RadialLevels, AnimControllerCapsAtThirteen)
{
    double now = 0.0;
    AnimController throttle([&] { return now; });
    EXPECT_EQ(throttle.checkNewLevels(5), 5);
    throttle.initAnimation();
    EXPECT_EQ(throttle.checkNewLevels(5), 1);
    EXPECT_EQ(throttle.checkNewLevels(0), 0);
    // Twenty seconds at one ring each would reach 20, so ending at 13 shows the cap and not a lack
    // of time.
    for (int second = 0; second < 20; ++second) {
        now += 1.0;
        throttle.checkNewLevels(20);
    }
    EXPECT_EQ(throttle.checkNewLevels(20), 13);
}

TEST(RadialLevels, PrevSizesAddTheItemsBeforeAlongThePath)
{
    DiagramTree tree;
    DiagramTree::file(tree.root, "first", 100);
    FolderSystemItem* folder = DiagramTree::folder(tree.root, "folder");
    DiagramTree::file(folder, "ten", 10);
    DiagramTree::file(folder, "twenty", 20);
    FileSystemItem* third = DiagramTree::file(folder, "third", 5);
    tree.recompute();
    // 100 for the file before the folder, then 10 + 20 inside it; the item's own 5 bytes are left
    // out.
    EXPECT_EQ(RadialLevels::getPrevSizesOfItem(*third, tree.root), 130);
    // With the folder itself as the top, only its own children count.
    EXPECT_EQ(RadialLevels::getPrevSizesOfItem(*third, folder), 30);
    // The top has nothing before it within itself, so the sum is 0.
    EXPECT_EQ(RadialLevels::getPrevSizesOfItem(*tree.root, tree.root), 0);
}

// One PrecedingSizes answers many items: in the children's order, against it, repeated, and
// for an item of another folder, each answer as a lone walk up the tree gives.
TEST(RadialLevels, PrecedingSizesAnswerInAnyOrder)
{
    DiagramTree tree;
    FolderSystemItem* folder = DiagramTree::folder(tree.root, "folder");
    std::vector<FileSystemItem*> files;
    for (int index = 0; index < 6; ++index)
        files.push_back(DiagramTree::file(folder, ("f" + std::to_string(index)).c_str(), 10 * (index + 1)));
    FileSystemItem* outside = DiagramTree::file(tree.root, "outside", 7);
    tree.recompute();
    const auto children = folder->childrenArray();
    std::vector<const FileSystemItem*> asked(children.begin(), children.end());
    asked.insert(asked.end(), children.rbegin(), children.rend());
    // Jumps about: one item twice in a row, then the outside file, which has the folder's 10 + 20
    // + ... + 60 = 210 bytes before it, then back into the folder.
    asked.insert(asked.end(), { children[2], children[2], outside, children[0], children[5], children[1] });
    // One object serves the whole list on purpose. A new one for each item could not show whether
    // an answer depends on what was asked before.
    PrecedingSizes sizes(tree.root);
    for (const FileSystemItem* item : asked) {
        SCOPED_TRACE(item->nameBytes());
        EXPECT_EQ(sizes.of(*item), RadialLevels::getPrevSizesOfItem(*item, tree.root));
    }
}
