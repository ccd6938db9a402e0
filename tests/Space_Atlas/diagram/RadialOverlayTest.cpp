#include "PointerFixtures.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/diagram/AnimView.h"
#include "Space_Atlas/diagram/RadialFocusPainter.h"
#include "Space_Atlas/diagram/RadialPalette.h"
#include "Space_Atlas/diagram/RadialPulseFrame.h"
#include "Space_Atlas/diagram/RadialView.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An 800 x 600 diagram view with its overlay, grabbed as an image.
struct OverlayScene {
    PointerHarness harness;
    RadialView view;

    OverlayScene()
    {
        view.resize(800, 600);
        view.setController(harness.controller);
    }

    QImage grab()
    {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    static QColor at(const QImage& image, double f, double radius)
    {
        return image.pixelColor(PointerHarness::at(f, radius).toPoint());
    }
};

void expectOverlayColor(const QColor& actual, const QColor& expected, int tolerance = 3)
{
    EXPECT_NEAR(actual.red(), expected.red(), tolerance) << actual.name().toStdString();
    EXPECT_NEAR(actual.green(), expected.green(), tolerance) << actual.name().toStdString();
    EXPECT_NEAR(actual.blue(), expected.blue(), tolerance) << actual.name().toStdString();
}

} // namespace

TEST(RadialOverlay, ThePulseIsTheCentredSquareOfTheSmallerSide)
{
    RadialView view;
    // Shown (off screen), so the overlay follows every resize of the view.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    struct Case {
        QSize size;
        QRectF pulse;
    };
    for (const Case& c : { Case { QSize(600, 400), QRectF(100, 0, 400, 400) },
             Case { QSize(400, 600), QRectF(0, 100, 400, 400) },
             Case { QSize(300, 300), QRectF(0, 0, 300, 300) } }) {
        view.resize(c.size);
        EXPECT_EQ(view.animView()->size(), c.size);
        EXPECT_EQ(view.animView()->pulseRect(), c.pulse);
    }
}

TEST(RadialOverlay, ThePulseGlowsGrowsAndItsCircleIsOutOfStep)
{
    struct Case {
        double seconds;
        double glowOpacity;
        double glowScale;
        double circleOpacity;
    };
    // The circle runs three quarters of a second ahead: at 0.25 s it is where the glow is at 1 s.
    for (const Case& c : { Case { 0.0, 0.0, 0.75, 0.55 }, Case { 0.25, 0.45, -1, 0.1 },
             Case { 0.5, 0.9, -1, 0.55 }, Case { 0.75, 0.45, -1, 1.0 }, Case { 3.0, 0.0, 0.75, 0.55 } }) {
        SCOPED_TRACE(c.seconds);
        const RadialPulseFrame frame = RadialPulseFrame::at(c.seconds);
        EXPECT_NEAR(frame.glowOpacity, c.glowOpacity, 0.02);
        if (c.glowScale > 0) {
            EXPECT_NEAR(frame.glowScale, c.glowScale, 1e-6);
        }
        EXPECT_NEAR(frame.circleOpacity, c.circleOpacity, 0.02);
        EXPECT_GE(frame.glowScale, 0.75);
        EXPECT_LE(frame.glowScale, 1.0);
    }
    // The glow grows quickly first: past 0.95 of full size halfway through the second.
    EXPECT_GT(RadialPulseFrame::at(0.5).glowScale, 0.95);
}

TEST(RadialOverlay, TheScanningPulseFollowsTheScanOfTheRoot)
{
    OverlayScene scene;
    DiagramTree volume("/mnt/disk", 1000, 500);
    DiagramTree::file(volume.root, "counted", 200);
    volume.recompute();
    AnimView& overlay = *scene.view.animView();
    RadialController& controller = *scene.harness.controller;

    scene.harness.treeController->processing = "/mnt/disk";
    scanDisplayOf(controller).StartAnimation();
    EXPECT_TRUE(overlay.isPulseRunning());
    EXPECT_TRUE(overlay.isPulseVisible());
    // Another root hides the pulse; the scanned one shows it again.
    controller.setRoot(std::make_shared<FakeRow>(FakeRow::Kind::Folder, "/home", 0, 0), true, true);
    EXPECT_FALSE(overlay.isPulseVisible());
    controller.setRoot(volume.diagramRoot(), true, true);
    // Restarted for the view's size on the next pass of the event loop.
    QCoreApplication::processEvents();
    EXPECT_TRUE(overlay.isPulseVisible());
    EXPECT_TRUE(overlay.isPulseRunning());

    scanDisplayOf(controller).StopAnimation();
    EXPECT_FALSE(overlay.isPulseRunning());
    EXPECT_FALSE(overlay.isPulseVisible());
}

TEST(RadialOverlay, ThePointedSectorIsFramedAndLitWithoutRedrawingTheRings)
{
    OverlayScene scene;
    DiagramTree tree;
    FileSystemItem* first = DiagramTree::file(tree.root, "first", 500);
    FileSystemItem* second = DiagramTree::file(tree.root, "second", 500);
    tree.finish();
    RadialController& controller = *scene.harness.controller;
    controller.setRoot(tree.diagramRoot(), true, true);
    const QImage before = scene.grab();
    // Nobody is told: only painting the rings again would show the first file in rose.
    first->setTrashFlag(true);

    pointerOf(controller).operateMouseMoveFromRadialView(PointerHarness::at(0.75, 214));
    ASSERT_EQ(selectionOf(controller).pointedSector().item().get(), second);
    const QImage image = scene.grab();
    // The pointed sector: its own hue (0.45 at 0.75) a quarter less saturated.
    expectOverlayColor(OverlayScene::at(image, 0.75, 214), QColor::fromHsvF(0.45f, 0.75f, 1.0f));
    // A white frame just outside its outer edge (the fill covers the frame's inner half).
    expectOverlayColor(OverlayScene::at(image, 0.75, 287), Qt::white, 10);
    // The other sector keeps its colour: the rings were not painted again.
    expectOverlayColor(OverlayScene::at(image, 0.25, 214), OverlayScene::at(before, 0.25, 214));

    // Pointing at the centre disc refills it in the root colour.
    pointerOf(controller).operateMouseMoveFromRadialView(PointerHarness::at(0.5, 100));
    expectOverlayColor(OverlayScene::at(scene.grab(), 0.5, 100), RadialPalette::current().cRootColor1);

    // Off the diagram the overlay is empty again.
    pointerOf(controller).operateMouseMoveFromRadialView(QPointF(3, 3));
    const QImage cleared = scene.grab();
    expectOverlayColor(OverlayScene::at(cleared, 0.75, 214), OverlayScene::at(before, 0.75, 214));
}

TEST(RadialOverlay, TheFreeSpaceOfAVolumeRowGetsOnlyAThinFrame)
{
    struct Case {
        std::int64_t capacity;
        std::int64_t occupied;
        SectorMarker pointed;
    };
    // A volume without known capacity divides by one byte: no share is infinite.
    for (const Case& c :
        { Case { 1000, 750, SectorMarker::Free }, Case { 0, 500, SectorMarker::Occupied } }) {
        SCOPED_TRACE(c.capacity);
        OverlayScene scene;
        RadialController& controller = *scene.harness.controller;
        controller.setRoot(
            std::make_shared<FakeRow>(FakeRow::Kind::Volume, "/mnt/stick", c.capacity, c.occupied), true,
            true);
        const QImage before = scene.grab();
        pointerOf(controller).operateMouseMoveFromRadialView(PointerHarness::at(0.95, 214));
        ASSERT_EQ(selectionOf(controller).pointedSector().marker(), c.pointed);
        QImage picture(800, 600, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        EXPECT_TRUE(selectionOf(controller).DrawFocusItem(painter));
        painter.end();
        if (c.pointed != SectorMarker::Free) {
            continue;
        }
        // The free sector keeps its own fill inside the frame.
        const QImage image = scene.grab();
        expectOverlayColor(OverlayScene::at(image, 0.95, 214), OverlayScene::at(before, 0.95, 214));
        expectOverlayColor(OverlayScene::at(image, 0.95, 285), Qt::white, 40);
    }
}

TEST(RadialOverlay, SelectedSectorsOnlyOnShownRings)
{
    DiagramTree tree;
    FileSystemItem* file = DiagramTree::file(tree.root, "file", 400);
    DiagramTree::file(tree.root, "other", 600);
    tree.finish();
    RadialGeometry geometry;
    geometry.center = QPointF(400, 300);
    geometry.fullRadius = 285;
    geometry.subLevels = 1;
    geometry.totalSize = 1000;
    const RadialColors::Tables tables = RadialColors::Tables::build(0.9f, 1.0f, 1.0f, 1.0f, QColor(Qt::blue));
    const RadialPalette palette = RadialPalette::current();
    const RadialFocusPainter::Root root;
    const RadialFocusPainter focus(geometry, tables, palette, root);

    auto sector = std::make_shared<SectorItem>();
    sector->setItem(file->ref());
    sector->setSubLevel(2);
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    EXPECT_FALSE(focus.paintSelection(painter, { sector }));
    sector->setSubLevel(1);
    EXPECT_TRUE(focus.paintSelection(painter, { sector }));
    painter.end();
    // A white frame without fill: the middle of the sector stays empty.
    expectOverlayColor(image.pixelColor(PointerHarness::at(0.2, 285).toPoint()), Qt::white, 40);
    EXPECT_EQ(image.pixelColor(PointerHarness::at(0.2, 214).toPoint()).alpha(), 0);
}

// A selection of thousands of sectors thinner than a pixel (every file of a large folder):
// neighbours are framed together as one arc, and a lone one too thin to see is left out.
TEST(RadialOverlay, SelectedSectorsUnderAPixelAreFramedTogetherOrLeftOut)
{
    DiagramTree tree;
    constexpr int tinyCount = 4000;
    std::vector<std::shared_ptr<SectorItem>> run;
    for (int index = 0; index < tinyCount; ++index) {
        FileSystemItem* tiny = DiagramTree::file(tree.root, ("tiny-" + std::to_string(index)).c_str(), 1);
        auto sector = std::make_shared<SectorItem>();
        sector->setItem(tiny->ref());
        sector->setSubLevel(1);
        sector->setSkAngle(0.1 + double(index) / 100'000);
        run.push_back(std::move(sector));
    }
    FileSystemItem* lone = DiagramTree::file(tree.root, "lone", 1);
    DiagramTree::file(tree.root, "big", 100'000 - tinyCount - 1);
    tree.finish();
    RadialGeometry geometry;
    geometry.center = QPointF(400, 300);
    geometry.fullRadius = 285;
    geometry.subLevels = 1;
    geometry.totalSize = 100'000;
    const RadialColors::Tables tables = RadialColors::Tables::build(0.9f, 1.0f, 1.0f, 1.0f, QColor(Qt::blue));
    const RadialPalette palette = RadialPalette::current();
    const RadialFocusPainter::Root root;
    const RadialFocusPainter focus(geometry, tables, palette, root);

    auto loneSector = std::make_shared<SectorItem>();
    loneSector->setItem(lone->ref());
    loneSector->setSubLevel(1);
    loneSector->setSkAngle(0.6);
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    EXPECT_FALSE(focus.paintSelection(painter, { loneSector }));
    run.push_back(loneSector);
    EXPECT_TRUE(focus.paintSelection(painter, run));
    painter.end();
    // The run (0.1 to 0.14 of the turn) has one frame at its outer edge; nothing inside it,
    // and nothing at the lone sector.
    expectOverlayColor(image.pixelColor(PointerHarness::at(0.12, 285).toPoint()), Qt::white, 40);
    EXPECT_EQ(image.pixelColor(PointerHarness::at(0.12, 214).toPoint()).alpha(), 0);
    EXPECT_EQ(image.pixelColor(PointerHarness::at(0.6, 285).toPoint()).alpha(), 0);
}

TEST(RadialOverlay, ACopiedSectorKeepsNamingItsSector)
{
    EXPECT_EQ(SectorItem::buildCopyOf(nullptr), nullptr);
    DiagramTree tree;
    FileSystemItem* first = DiagramTree::file(tree.root, "first", 10);
    FileSystemItem* second = DiagramTree::file(tree.root, "second", 10);
    SectorItem pointed;
    pointed.setItem(first->ref());
    pointed.setSubLevel(2);
    pointed.setSkAngle(0.25);
    const auto copy = SectorItem::buildCopyOf(&pointed);
    pointed.setItem(second->ref());
    pointed.setSkAngle(0.5);
    EXPECT_EQ(copy->item().get(), first);
    EXPECT_EQ(copy->subLevel(), 2);
    EXPECT_EQ(copy->skAngle(), 0.25);
    pointed.cleanSector();
    EXPECT_TRUE(pointed.isEmpty());
}
