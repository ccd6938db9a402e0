/*
 * Checks which sector a point on the ring diagram belongs to, and the reverse lookup from an item
 * to its angle, hint anchor and bounds. The tests build a small tree with known byte counts, hand
 * it to a controller through setRoot and then ask getItemByPoint about points given as a fraction
 * of a turn and a radius. Fractions run clockwise from the top, so 0.25 is to the right of the
 * centre at (400, 300). An item's start is the bytes before it divided by the root's total, which
 * is why the totals must be computed before setRoot.
 */
#include "PointerFixtures.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/diagram/RadialRingTable.h"

#include <gtest/gtest.h>

namespace {

// A sorted folder: Apps (600, holding 400 and 200), Music (300), then a hundred one-byte
// files too small for ring 1, which become one remainder sector from 0.9 to 1.0.
struct SortedScene {
    // The pointers below are kept so that tests can compare a hit with the exact node by address;
    // names would not do, as a hit must be the same object.
    PointerHarness harness;
    DiagramTree tree;
    FolderSystemItem* apps;
    FileSystemItem* big;
    FileSystemItem* small;
    FileSystemItem* music;

    SortedScene()
    {
        apps = DiagramTree::folder(tree.root, "Apps");
        big = DiagramTree::file(apps, "big", 400);
        small = DiagramTree::file(apps, "small", 200);
        music = DiagramTree::file(tree.root, "Music", 300);
        // With 1000 bytes in all, each of these files takes 0.001 of the turn, and the hundred
        // together fill the last tenth.
        for (int index = 0; index < 100; ++index)
            DiagramTree::file(tree.root, QByteArray::number(index).constData(), 1);
        // Must follow the last added file and precede setRoot: it settles the totals and the
        // sorted order from which the sectors' starts are taken.
        tree.finish();
        harness.controller->setRoot(tree.diagramRoot(), true, true);
    }
};

// Ring 1 of two rings lies from 142.5 to 228 points, ring 2 from 228 to 285.
constexpr double ring1 = 185.0;
// Both radii lie well inside their rings, so rounding at a ring's edge can't change which ring is
// hit.
constexpr double ring2 = 256.0;

} // namespace

// Each row names a point and the sector expected there. Starts on ring 2 count from the folder's
// own start: small follows big's 400 of 1000 bytes inside Apps, which starts at 0, so it covers
// 0.4 to 0.6 and the point at 0.5 hits it. Music covers 0.6 to 0.9 but is a file, so ring 2 is
// empty outside it. The last point, at radius 290, is past the full radius of 285.
TEST(RadialHitTesting, PointsGiveTheSectorDrawnThere)
{
    SortedScene scene;
    RadialController& controller = *scene.harness.controller;
    ASSERT_EQ(controller.scene().subLevels(), 2);
    struct Case {
        const char* where;
        QPointF point;
        const FileSystemItem* item;
        int ring;
        double start;
    };
    const Case cases[] = {
        { "centre", QPointF(400, 300), scene.tree.root, 0, 0.0 },
        { "just clockwise of the first child's start", PointerHarness::at(0.001, ring1), scene.apps, 1, 0.0 },
        { "second child on ring 1", PointerHarness::at(0.61, ring1), scene.music, 1, 0.6 },
        { "first grandchild", PointerHarness::at(0.1, ring2), scene.big, 2, 0.0 },
        { "second grandchild", PointerHarness::at(0.5, ring2), scene.small, 2, 0.4 },
        { "outside a file's sector on the next ring", PointerHarness::at(0.7, ring2), nullptr, 0, 0.0 },
        { "beyond the outer ring", PointerHarness::at(0.3, 290), nullptr, 0, 0.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const SectorItem hit = controller.getItemByPoint(c.point);
        EXPECT_EQ(hit.item().get(), c.item);
        // An empty hit has no ring or start worth comparing; the zeros in those rows are
        // placeholders.
        if (!c.item) {
            EXPECT_TRUE(hit.isEmpty());
            continue;
        }
        EXPECT_EQ(hit.subLevel(), c.ring);
        EXPECT_NEAR(hit.skAngle(), c.start, 1e-9);
    }
}

// The layout draws the hundred small files as one sector, yet a hit there must name the single
// file under the pointer, with that file's own start and size and not those of the whole
// remainder.
TEST(RadialHitTesting, OverTheRemainderTheSmallItemThereIsHit)
{
    SortedScene scene;
    RadialController& controller = *scene.harness.controller;
    const auto& remainder = controller.layout().rings[1].back();
    ASSERT_TRUE(remainder.remainder);

    // The 51st one-byte file starts at 0.9 + 50 / 1000.
    const SectorItem hit = controller.getItemByPoint(PointerHarness::at(0.9505, ring1));
    ASSERT_TRUE(hit.item());
    // Apps and Music take indexes 0 and 1 of the sorted children, so the 51st small file is at 2 +
    // 50 = 52. It spans 0.950 to 0.951, and the point at 0.9505 is its middle.
    EXPECT_EQ(hit.item().get(), scene.tree.root->childrenArray()[52]);
    EXPECT_EQ(hit.item()->gettotalsize(), 1);
    EXPECT_NEAR(hit.skAngle(), 0.95, 1e-9);
    EXPECT_EQ(hit.subLevel(), 1);
}

// Without sorting, a child too small to draw keeps its place between its neighbours and no
// remainder collects it. Of 1000 bytes, first covers 0 to 0.5, tiny 0.5 to 0.501 and last the
// rest, so the point at 0.5005 falls in tiny's gap and hits nothing.
TEST(RadialHitTesting, AnUnsortedFolderLeavesItsGapsEmpty)
{
    PointerHarness harness;
    DiagramTree tree;
    FileSystemItem* first = DiagramTree::file(tree.root, "first", 500);
    DiagramTree::file(tree.root, "tiny", 1);
    FileSystemItem* last = DiagramTree::file(tree.root, "last", 499);
    // Totals as during a scan: not sorted.
    tree.recompute();
    harness.controller->setRoot(tree.diagramRoot(), true, true);

    EXPECT_EQ(harness.controller->getItemByPoint(PointerHarness::at(0.25, 214)).item().get(), first);
    EXPECT_TRUE(harness.controller->getItemByPoint(PointerHarness::at(0.5005, 214)).isEmpty());
    const SectorItem hit = harness.controller->getItemByPoint(PointerHarness::at(0.75, 214));
    EXPECT_EQ(hit.item().get(), last);
    EXPECT_NEAR(hit.skAngle(), 0.501, 1e-9);
}

// Hit testing has to take the rotation into account, while the start it reports stays relative to
// the turned rings: Music is still at 0.6 after the drag.
TEST(RadialHitTesting, TurningTheRingsChangesWhatAFixedPointHits)
{
    SortedScene scene;
    RadialController& controller = *scene.harness.controller;
    // Straight down is 0.5 of a turn from the top, inside Apps (0 to 0.6). After the quarter turn
    // counter-clockwise the rings start at the left, so the same point lies at 0.75, inside Music
    // (0.6 to 0.9).
    const QPointF below(400, 300 + ring1);
    EXPECT_EQ(controller.getItemByPoint(below).item().get(), scene.apps);

    // A quarter turn counter-clockwise by dragging from the right of the centre to above it.
    pointerOf(controller).LMouseDown(QPointF(600, 300));
    pointerOf(controller).LMouseDragged(QPointF(400, 100));
    EXPECT_NEAR(controller.scene().rotationDegrees(), 180.0, 1e-9);
    const SectorItem hit = controller.getItemByPoint(below);
    EXPECT_EQ(hit.item().get(), scene.music);
    EXPECT_NEAR(hit.skAngle(), 0.6, 1e-9);
}

// Parts of the ring with no file behind them are told apart by their marker. The centre of a row
// gives the row itself and no item.
TEST(RadialHitTesting, RowsAndVolumePartsAnswerTheirMarkers)
{
    PointerHarness harness;
    auto row = std::make_shared<FakeRow>(FakeRow::Kind::Volume, "/mnt/stick", 1000, 750);
    harness.controller->setRoot(row, true, true);
    RadialController& controller = *harness.controller;

    const SectorItem centre = controller.getItemByPoint(QPointF(400, 300));
    EXPECT_EQ(centre.row().get(), row.get());
    EXPECT_FALSE(centre.item());
    // 750 of 1000 bytes are occupied, so the occupied part ends at 0.75 and the free part starts
    // there.
    const SectorItem occupied = controller.getItemByPoint(PointerHarness::at(0.5, 214));
    EXPECT_EQ(occupied.marker(), SectorMarker::Occupied);
    EXPECT_EQ(occupied.skAngle(), 0.0);
    const SectorItem free = controller.getItemByPoint(PointerHarness::at(0.9, 214));
    EXPECT_EQ(free.marker(), SectorMarker::Free);
    EXPECT_NEAR(free.skAngle(), 0.75, 1e-9);

    // A volume being scanned: the part not counted yet follows the counted items.
    PointerHarness scanning;
    DiagramTree volume("/mnt/disk", 1'000'000, 400'000);
    FileSystemItem* counted = DiagramTree::file(volume.root, "counted", 300'000);
    volume.recompute();
    scanning.treeController->processing = "/mnt/disk";
    scanning.controller->setRoot(volume.diagramRoot(), true, true);
    // While the volume is scanned, the full turn stands for its occupied space, 1,000,000 -
    // 400,000 bytes, and not for the 300,000 counted so far. The counted file therefore ends at
    // 0.5, where the unscanned part begins.
    ASSERT_EQ(scanning.controller->scene().totalSize(), 600'000);
    EXPECT_EQ(scanning.controller->getItemByPoint(PointerHarness::at(0.25, 200)).item().get(), counted);
    const SectorItem rest = scanning.controller->getItemByPoint(PointerHarness::at(0.75, 200));
    EXPECT_EQ(rest.marker(), SectorMarker::Unscanned);
    EXPECT_NEAR(rest.skAngle(), 0.5, 1e-9);
}

// Goes from items to places, without any pointer: the start angle, the point a hint is attached to
// and the bounding rectangle of a sector.
TEST(RadialHitTesting, SectorPositionsAndTheHintAnchor)
{
    SortedScene scene;
    RadialController& controller = *scene.harness.controller;
    EXPECT_NEAR(RadialSectorPlaces(controller.scene()).angleForItem(*scene.music), 0.6, 1e-12);
    EXPECT_NEAR(RadialSectorPlaces(controller.scene()).angleForItem(*scene.small), 0.4, 1e-12);
    EXPECT_EQ(RadialSectorPlaces(controller.scene()).angleForItem(*scene.tree.root), 0.0);

    // The root's anchor is the right end of the outer circle.
    EXPECT_EQ(RadialSectorPlaces(controller.scene()).getRightPointerOfItemSector(scene.tree.root),
        QPointF(685, 300));
    // Apps spans 0 to 0.6 on ring 1: its rightmost candidate is the middle of its outer arc.
    const std::optional<QPointF> apps
        = RadialSectorPlaces(controller.scene()).getRightPointerOfItemSector(scene.apps);
    ASSERT_TRUE(apps);
    // The outer edge of ring 1 when two rings are shown, about 0.8 of the full radius, or 228
    // points.
    const double outer1 = 285 * double(RadialRingTable::fraction(2, 1));
    // The middle of Apps is at 0.3 of the turn, just past the rightmost direction at 0.25, which
    // gives an x of about 400 + 228 * 0.951 = 616.8.
    EXPECT_NEAR(apps->x(), 400 + outer1 * std::cos(std::numbers::pi / 2 - 2 * std::numbers::pi * 0.3), 0.01);
    // An item outside the root's subtree has no anchor.
    DiagramTree other("/elsewhere");
    FileSystemItem* stranger = DiagramTree::file(other.root, "x", 10);
    EXPECT_FALSE(RadialSectorPlaces(controller.scene()).getRightPointerOfItemSector(stranger));

    // A sector's bounds: the ring 1 half on the right of the centre.
    SectorItem right;
    right.setItem(scene.apps->ref());
    right.setSubLevel(1);
    const QRectF bounds = RadialSectorPlaces(controller.scene()).getBoundsOfItem(right);
    // Apps starts at the top and passes 0.25 on its way to 0.6, so its bounds reach the ring's
    // full outer radius both upwards and to the right.
    EXPECT_NEAR(bounds.right(), 400 + outer1, 0.2);
    EXPECT_NEAR(bounds.top(), 300 - outer1, 0.2);
    // The scene shows two rings, so a sector on ring 3 has no place and its bounds are a null
    // rectangle.
    right.setSubLevel(3);
    EXPECT_TRUE(RadialSectorPlaces(controller.scene()).getBoundsOfItem(right).isNull());
}
