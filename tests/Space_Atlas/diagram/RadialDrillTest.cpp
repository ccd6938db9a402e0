#include "PointerFixtures.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/diagram/RDAnimation.h"
#include "Space_Atlas/diagram/RadialDrillPainter.h"
#include "Space_Atlas/diagram/RadialPalette.h"
#include "Space_Atlas/diagram/RadialRingTable.h"
#include "Space_Atlas/diagram/RadialView.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr float radius = 285.0f;

float ring(int n, int k)
{
    return radius * RadialRingTable::fraction(n, k);
}

// A three-ring outer diagram of 1000 bytes, and a folder of 250 bytes in it with two rings
// of its own, on ring `folderRing` from 0.5.
struct DrillFrame {
    RadialGeometry outer;
    RadialDrillState drill;
    RadialColors::Tables tables = RadialColors::Tables::build(0.9f, 1.0f, 1.0f, 1.0f, QColor(Qt::blue));
    RadialPalette palette = RadialPalette::current();
    RadialRootLook look;

    DrillFrame(RadialDrillState::Kind kind, int folderRing)
    {
        outer.center = QPointF(400, 300);
        outer.fullRadius = radius;
        outer.subLevels = 3;
        outer.totalSize = 1000;
        drill.m_drillAnimating = kind;
        drill.m_drTotalSize = 250;
        drill.m_drSubLevels = 2;
        drill.m_drRootSubLevel = folderRing;
        drill.m_drRootSkAngle = 0.5;
    }

    std::optional<RadialMovingSector> at(double t, int L, double s, double d)
    {
        drill.m_drillAnimation = t;
        return RadialDrillPainter(outer, drill, tables, palette, look)
            .movingSector(L, s, d, RadialColorFlag::Ordinary);
    }
};

void expectSector(
    const std::optional<RadialMovingSector>& sector, float inner, float outer, double start, double width)
{
    ASSERT_TRUE(sector);
    EXPECT_NEAR(sector->inner, inner, 1e-3);
    EXPECT_NEAR(sector->outer, outer, 1e-3);
    EXPECT_NEAR(sector->start, start, 1e-9);
    EXPECT_NEAR(sector->width, width, 1e-9);
}

} // namespace

TEST(RadialDrill, DrillInMovesTheSubtreeFromItsPlaceToTheWholeTurn)
{
    // A folder on ring 2 at 0.5 taking a quarter of the turn; its child of 100 bytes.
    DrillFrame frame(RadialDrillState::drillIn, 2);
    expectSector(frame.at(0.0, 1, 0.5, 0.1), ring(3, 2), ring(3, 3), 0.5, 0.1);
    expectSector(frame.at(1.0, 1, 0.5, 0.1), ring(2, 0), ring(2, 1), 0.0, 0.4);
    expectSector(
        frame.at(0.5, 1, 0.5, 0.1), (ring(3, 2) + ring(2, 0)) / 2, (ring(3, 3) + ring(2, 1)) / 2, 0.25, 0.25);
    // The folder's own sector becomes the whole centre disc.
    expectSector(frame.at(0.0, 0, 0.5, 0.25), ring(3, 1), ring(3, 2), 0.5, 0.25);
    expectSector(frame.at(1.0, 0, 0.5, 0.25), 0.0f, ring(2, 0), 0.0, 1.0);
    // Rings beyond the folder's own count are not drawn.
    EXPECT_FALSE(frame.at(0.5, 3, 0.5, 0.1));
}

TEST(RadialDrill, DrillOutShrinksTheSubtreeIntoItsPlaceOnTheOuterEdge)
{
    // Three levels below the new root: its ring 1 lands on ring 4, beyond the three shown.
    DrillFrame frame(RadialDrillState::drillOut, 3);
    expectSector(frame.at(0.0, 1, 0.2, 0.4), ring(2, 0), ring(2, 1), 0.2, 0.4);
    expectSector(frame.at(1.0, 1, 0.2, 0.4), ring(3, 3), ring(3, 3), 0.55, 0.1);
    // Two levels below: onto ring 3.
    DrillFrame nearer(RadialDrillState::drillOut, 2);
    expectSector(nearer.at(1.0, 1, 0.2, 0.4), ring(3, 2), ring(3, 3), 0.55, 0.1);
    expectSector(nearer.at(1.0, 0, 0.0, 1.0), ring(3, 1), ring(3, 2), 0.5, 0.25);
}

TEST(RadialDrill, SectorsTooSmallForThreePointsAreNotDrawnButARemainderIs)
{
    DrillFrame frame(RadialDrillState::drillIn, 1);
    // 0.001 of the turn is 1.6 points long at the start (ring 2 of 3) and 5.7 at the end.
    EXPECT_FALSE(frame.at(0.0, 1, 0.5, 0.001));
    EXPECT_TRUE(frame.at(1.0, 1, 0.5, 0.001));
    frame.drill.m_drillAnimation = 0.0;
    EXPECT_TRUE(RadialDrillPainter(frame.outer, frame.drill, frame.tables, frame.palette, frame.look)
                    .movingSector(1, 0.5, 0.001, RadialColorFlag::Remainder));
}

TEST(RadialDrill, ANonAncestorOrAnEmptyTargetChangesTheRootAtOnce)
{
    PointerHarness harness;
    DiagramTree tree;
    FolderSystemItem* docs = DiagramTree::folder(tree.root, "Docs");
    FolderSystemItem* inner = DiagramTree::folder(docs, "inner");
    DiagramTree::file(inner, "a", 300);
    FolderSystemItem* music = DiagramTree::folder(tree.root, "Music");
    DiagramTree::file(music, "b", 100);
    FolderSystemItem* empty = DiagramTree::folder(tree.root, "Empty");
    tree.finish();
    RadialController& controller = *harness.controller;

    controller.setRoot(RadialController::makeRoot(inner), true, true);
    controller.startDrillOutAnimation(music);
    EXPECT_EQ(controller.rootItem(), static_cast<VolumeFolderProtocol*>(music));
    EXPECT_FALSE(drillOf(controller).isDrillAnimating());
    EXPECT_FALSE(controller.isRDAnimating());

    controller.setRoot(RadialController::makeRoot(inner), true, true);
    controller.startDrillOutAnimation(empty);
    EXPECT_EQ(controller.rootItem(), static_cast<VolumeFolderProtocol*>(empty));
    EXPECT_FALSE(drillOf(controller).isDrillAnimating());

    // Two levels up: animated, the new root taken at the start.
    controller.setRoot(RadialController::makeRoot(inner), true, true);
    controller.startDrillOutAnimation(tree.root);
    EXPECT_EQ(controller.rootItem(), static_cast<VolumeFolderProtocol*>(tree.root));
    EXPECT_TRUE(drillOf(controller).isDrillAnimating());
    EXPECT_EQ(drillOf(controller).state().m_drRootSubLevel, 2);
    EXPECT_EQ(drillOf(controller).state().m_drillingRoot.get(), inner);
    EXPECT_NEAR(drillOf(controller).state().m_drRootSkAngle, 0.0, 1e-12);
    drillOf(controller).rdAnimation()->setCurrentProgress(1.0);
    EXPECT_FALSE(drillOf(controller).isDrillAnimating());
    EXPECT_EQ(controller.rootItem(), static_cast<VolumeFolderProtocol*>(tree.root));
}

TEST(RadialDrill, DrillingOutOfAnEmptyFolderDividesByNoZero)
{
    // The folder left has no bytes: its diagram's unit is clamped to one byte.
    PointerHarness harness;
    DiagramTree tree;
    FolderSystemItem* empty = DiagramTree::folder(tree.root, "Empty");
    DiagramTree::file(tree.root, "full", 1000);
    tree.finish();
    RadialView view;
    view.resize(800, 600);
    view.setController(harness.controller);
    harness.controller->setRoot(RadialController::makeRoot(empty), true, true);

    harness.controller->startDrillOutAnimation(tree.root);
    ASSERT_TRUE(drillOf(*harness.controller).isDrillAnimating());
    EXPECT_EQ(drillOf(*harness.controller).state().m_drTotalSize, 1);
    drillOf(*harness.controller).rdAnimation()->setCurrentProgress(0.5);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The new diagram fades in halfway: its file is half transparent where the shrinking
    // centre disc of the folder left does not cover it.
    const QColor file = image.pixelColor(PointerHarness::at(0.25, 250).toPoint());
    EXPECT_NEAR(file.alpha(), 128, 3);
}

TEST(RadialDrill, FramesFadeTheOldDiagramAndGrowTheFolderIntoTheCentre)
{
    PointerHarness harness;
    DiagramTree tree;
    FolderSystemItem* docs = DiagramTree::folder(tree.root, "Docs");
    DiagramTree::file(docs, "a", 500);
    DiagramTree::file(docs, "b", 250);
    DiagramTree::file(tree.root, "movie", 250);
    tree.finish();
    RadialView view;
    view.resize(800, 600);
    view.setController(harness.controller);
    harness.controller->setRoot(tree.diagramRoot(), true, true);
    auto grab = [&] {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    // A point of the movie that neither the moving folder nor its growing disc crosses halfway.
    const QPoint moviePoint = PointerHarness::at(0.95, 180).toPoint();
    const QColor movieBefore = grab().pixelColor(moviePoint);
    ASSERT_EQ(movieBefore.alpha(), 255);

    harness.controller->startDrillInAnimation(docs, 1, 0.0);
    RDAnimation* animation = drillOf(*harness.controller).rdAnimation();
    ASSERT_TRUE(animation);
    animation->setCurrentProgress(0.5);
    EXPECT_NEAR(drillOf(*harness.controller).state().m_drillAnimation, 0.5, 1e-6);
    const QImage halfway = grab();
    // The movie, outside the folder, has faded to half.
    EXPECT_NEAR(halfway.pixelColor(moviePoint).alpha(), 128, 3);

    animation->setCurrentProgress(1.0);
    EXPECT_EQ(harness.controller->rootItem(), static_cast<VolumeFolderProtocol*>(docs));
    const QImage after = grab();
    // The folder's file "a" now fills the first two thirds of ring 1, opaque.
    EXPECT_EQ(after.pixelColor(PointerHarness::at(0.3, 214).toPoint()).alpha(), 255);
}

TEST(RadialDrill, ANewDrillOrAForcedRootEndsTheRunningOne)
{
    PointerHarness harness;
    DiagramTree tree;
    FolderSystemItem* docs = DiagramTree::folder(tree.root, "Docs");
    FolderSystemItem* inner = DiagramTree::folder(docs, "inner");
    DiagramTree::file(inner, "a", 600);
    FolderSystemItem* music = DiagramTree::folder(tree.root, "Music");
    DiagramTree::file(music, "b", 400);
    tree.finish();
    RadialController& controller = *harness.controller;
    controller.setRoot(tree.diagramRoot(), true, true);

    controller.startDrillInAnimation(docs, 1, 0.0);
    // The first ends at once (its target becomes the root), then the second starts.
    controller.startDrillInAnimation(inner, 1, 0.0);
    EXPECT_EQ(controller.rootItem(), static_cast<VolumeFolderProtocol*>(docs));
    EXPECT_EQ(drillOf(controller).state().m_drillingRoot.get(), inner);

    // A forced root replaces the drill's target.
    controller.setRoot(RadialController::makeRoot(music), true, true);
    EXPECT_FALSE(drillOf(controller).isDrillAnimating());
    EXPECT_EQ(controller.rootItem(), static_cast<VolumeFolderProtocol*>(music));
}

TEST(RadialDrill, TheAnimationReportsTheEndOnce)
{
    std::vector<double> values;
    int stops = 0;
    RDAnimation animation([&](double value) { values.push_back(value); }, [&] { ++stops; });
    animation.stopAnimation();
    EXPECT_EQ(stops, 0);
    animation.start();
    EXPECT_TRUE(animation.isAnimating());
    animation.setCurrentProgress(0.5);
    EXPECT_NEAR(values.back(), 0.5, 1e-6);
    EXPECT_LT(RDAnimation::curveValue(0.25), 0.25);
    animation.stopAnimation();
    animation.stopAnimation();
    EXPECT_EQ(values.back(), 1.0);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(animation.isAnimating());
}
