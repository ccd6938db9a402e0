#include "DiagramFixtures.h"

#include "Space_Atlas/diagram/RadialPalette.h"
#include "Space_Atlas/diagram/RadialView.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// An 800 x 600 diagram view showing a root, grabbed as an image.
struct DrawnDiagram {
    DiagramHarness harness;
    RadialView view;

    DrawnDiagram()
    {
        view.resize(800, 600);
        view.setController(harness.controller);
    }

    QImage grab(std::shared_ptr<VolumeFolderProtocol> root)
    {
        harness.controller->setRoot(std::move(root), true, true);
        return render(view);
    }

    // The view alone, without a window background behind it.
    static QImage render(RadialView& view)
    {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    // The colour at fraction f of the turn (clockwise from straight up), `radius` points out.
    static QColor at(const QImage& image, double f, double radius)
    {
        const double theta = std::numbers::pi / 2 - 2 * std::numbers::pi * f;
        const QPoint point(int(std::lround(400 + radius * std::cos(theta))),
            int(std::lround(300 - radius * std::sin(theta))));
        return image.pixelColor(point);
    }
};

void expectColor(const QColor& actual, const QColor& expected, int tolerance = 3)
{
    EXPECT_NEAR(actual.red(), expected.red(), tolerance) << actual.name().toStdString();
    EXPECT_NEAR(actual.green(), expected.green(), tolerance) << actual.name().toStdString();
    EXPECT_NEAR(actual.blue(), expected.blue(), tolerance) << actual.name().toStdString();
    EXPECT_EQ(actual.alpha(), 255);
}

} // namespace

TEST(RadialDrawing, OrdinarySectorsTakeTheHueOfTheirPosition)
{
    DrawnDiagram diagram;
    DiagramTree tree;
    DiagramTree::file(tree.root, "first", 500);
    DiagramTree::file(tree.root, "second", 500);
    tree.finish();
    const QImage image = diagram.grab(tree.diagramRoot());
    ASSERT_EQ(diagram.harness.controller->scene().subLevels(), 1);

    // One ring from 142.5 to 285 points: the first half is centred at 0.25 (hue 0.95), the
    // second at 0.75 (hue 0.45), fully saturated and bright on ring 1.
    expectColor(DrawnDiagram::at(image, 0.25, 214), QColor::fromHsvF(0.95f, 1.0f, 1.0f));
    expectColor(DrawnDiagram::at(image, 0.75, 214), QColor::fromHsvF(0.45f, 1.0f, 1.0f));
    // Outside the rings the view stays transparent.
    EXPECT_EQ(DrawnDiagram::at(image, 0.25, 292).alpha(), 0);
    // The centre disc below the label: a body in the root colours (between its gradient ends).
    const QColor disc = DrawnDiagram::at(image, 0.5, 100);
    EXPECT_NEAR(disc.hsvHueF(), 0.628, 0.01);
    EXPECT_LT(disc.valueF(), RadialPalette::current().cRootColor1.valueF() + 0.01f);
    EXPECT_GT(disc.valueF(), RadialPalette::current().cRootColor2.valueF() - 0.01f);
    // The name in the middle is drawn in light text.
    EXPECT_GT(DrawnDiagram::at(image, 0.0, 0.0).valueF() + DrawnDiagram::at(image, 0.0, 4.0).valueF()
            + DrawnDiagram::at(image, 0.5, 4.0).valueF(),
        3 * RadialPalette::current().cRootColor1.valueF());
}

TEST(RadialDrawing, TrashFolderAndItsContentsAreRose)
{
    DrawnDiagram diagram;
    DiagramTree tree;
    FolderSystemItem* trash = DiagramTree::folder(tree.root, ".Trash");
    trash->setTrashFlag(true);
    FolderSystemItem* inside = DiagramTree::folder(trash, "old");
    DiagramTree::file(inside, "photo", 600);
    DiagramTree::file(tree.root, "kept", 400);
    tree.finish();
    const QImage image = diagram.grab(tree.diagramRoot());
    ASSERT_EQ(diagram.harness.controller->scene().subLevels(), 3);

    const QColor rose = RadialPalette::current().cTrashColor;
    // Rings of a three-ring diagram: 0.5-0.7, 0.7-0.87 and 0.87-1.0 of 285 points.
    expectColor(DrawnDiagram::at(image, 0.3, 285 * 0.6), rose);
    expectColor(DrawnDiagram::at(image, 0.3, 285 * 0.78), rose);
    expectColor(DrawnDiagram::at(image, 0.3, 285 * 0.93), rose);
    // The item outside the Trash keeps its computed colour (centred at 0.8: hue 0.5).
    const QColor kept = DrawnDiagram::at(image, 0.8, 285 * 0.6);
    EXPECT_NEAR(kept.hsvHueF(), 0.5, 0.01);
}

TEST(RadialDrawing, TrashRootShowsALightDisc)
{
    DrawnDiagram diagram;
    DiagramTree tree("/home/ann/.local/share/Trash");
    tree.root->setTrashFlag(true);
    DiagramTree::file(tree.root, "gone", 100);
    tree.finish();
    const QImage image = diagram.grab(tree.diagramRoot());
    const QColor centre = DrawnDiagram::at(image, 0.0, 20);
    const RadialPalette& palette = RadialPalette::current();
    EXPECT_NEAR(centre.hsvHueF(), palette.cTrashColor.hsvHueF(), 0.02);
    EXPECT_GT(centre.valueF(), 0.95f);
}

TEST(RadialDrawing, SpecialSectorsOfAVolume)
{
    DrawnDiagram diagram;
    DiagramTree tree("/mnt/disk", 1000, 0);
    DiagramTree::file(tree.root, "files", 500);
    DiagramTree::special(tree.root, SpecialSystemItemType::Purgeable, 250);
    DiagramTree::special(tree.root, SpecialSystemItemType::Inaccessible, 250);
    tree.recompute();
    const QImage image = diagram.grab(tree.diagramRoot());
    const RadialPalette& palette = RadialPalette::current();
    expectColor(DrawnDiagram::at(image, 0.625, 214), palette.cPurgeableColor);
    expectColor(DrawnDiagram::at(image, 0.875, 214), palette.cHiddenColor);
}

TEST(RadialDrawing, VolumeRowWithoutScanShowsSweepAndFreeSpace)
{
    DrawnDiagram diagram;
    const QImage image
        = diagram.grab(std::make_shared<FakeRow>(FakeRow::Kind::Volume, "/mnt/usb", 1000, 750));
    const RadialPalette& palette = RadialPalette::current();

    // The free quarter: a vertical gradient between the two free-space colours.
    const QColor free = DrawnDiagram::at(image, 0.875, 214);
    EXPECT_NEAR(free.hsvHueF(), palette.cFreeColor1.hsvHueF(), 0.02);
    EXPECT_LE(free.valueF(), palette.cFreeColor1.valueF() + 0.01f);
    EXPECT_GE(free.valueF(), palette.cFreeColor2.valueF() - 0.01f);

    // The sweep: 25 pieces of 0.03; the one around 0.25 is centred at 0.255, hue 0.3 + 0.8 x 0.255
    // taken round the wheel, with ring 3's saturation and full brightness.
    const QColor sweep = DrawnDiagram::at(image, 0.25, 214);
    EXPECT_NEAR(sweep.hsvHueF(), 0.204, 0.01);
    EXPECT_NEAR(sweep.hsvSaturationF(), 0.985, 0.02);
    EXPECT_NEAR(sweep.valueF(), 1.0, 0.01);
}

TEST(RadialDrawing, ViewWithoutRootOrControllerDrawsNothing)
{
    RadialView bare;
    bare.resize(200, 200);
    const QImage nothing = DrawnDiagram::render(bare);
    EXPECT_EQ(nothing.pixelColor(100, 100).alpha(), 0);

    DrawnDiagram diagram;
    const QImage empty = diagram.grab(nullptr);
    EXPECT_EQ(DrawnDiagram::at(empty, 0.0, 0.0).alpha(), 0);
}

TEST(RadialDrawing, PictureIsKeptUntilTheRingsChangeAndFollowsThePixelDensity)
{
    DrawnDiagram diagram;
    DiagramTree tree;
    FileSystemItem* first = DiagramTree::file(tree.root, "first", 500);
    DiagramTree::file(tree.root, "second", 500);
    tree.finish();
    const QImage before = diagram.grab(tree.diagramRoot());

    // A repaint without a change copies the kept picture, even when the tree moved on.
    tree.root->removeChildAndRecalc(first);
    const QImage kept = DrawnDiagram::render(diagram.view);
    EXPECT_EQ(DrawnDiagram::at(kept, 0.25, 214), DrawnDiagram::at(before, 0.25, 214));

    // Told of the change, the view paints the rings again: one file fills the ring now
    // (centred at 0.5: hue 0.2).
    diagram.harness.controller->ReinitRootParams();
    diagram.harness.controller->setNeedsDisplayRadialViewandSelection();
    const QImage changed = DrawnDiagram::render(diagram.view);
    expectColor(DrawnDiagram::at(changed, 0.25, 214), QColor::fromHsvF(0.2f, 1.0f, 1.0f));

    // On a device of twice the pixel density the same diagram is drawn at full resolution.
    QImage sharp(1600, 1200, QImage::Format_ARGB32_Premultiplied);
    sharp.setDevicePixelRatio(2.0);
    sharp.fill(Qt::transparent);
    diagram.view.render(&sharp, QPoint(), QRegion(), QWidget::DrawChildren);
    const QColor high = sharp.pixelColor(800 + 2 * 214, 600);
    expectColor(high, QColor::fromHsvF(0.2f, 1.0f, 1.0f));
}

TEST(RadialDrawing, RemainderIsPalerAndGapsStayEmpty)
{
    auto build = [](DiagramTree& tree) {
        DiagramTree::file(tree.root, "half", 500'000);
        DiagramTree::file(tree.root, "third", 300'000);
        for (int index = 0; index < 1000; ++index)
            DiagramTree::file(tree.root, "tiny", 200);
    };
    {
        DrawnDiagram diagram;
        DiagramTree sorted;
        build(sorted);
        sorted.finish();
        const QImage image = diagram.grab(sorted.diagramRoot());
        // The rest from 0.8 to 1.0 is one sector centred at 0.9 (hue 0.6), saturation 0.9.
        const QColor rest = DrawnDiagram::at(image, 0.9, 214);
        expectColor(rest, QColor::fromHsvF(0.6f, 0.9f, 1.0f));
    }
    {
        DrawnDiagram diagram;
        DiagramTree scanning;
        build(scanning);
        scanning.recompute();
        const QImage image = diagram.grab(scanning.diagramRoot());
        // During a scan the tiny files are not drawn: their part of the ring stays empty.
        EXPECT_EQ(DrawnDiagram::at(image, 0.9, 214).alpha(), 0);
        expectColor(DrawnDiagram::at(image, 0.25, 214), QColor::fromHsvF(0.95f, 1.0f, 1.0f));
    }
}
