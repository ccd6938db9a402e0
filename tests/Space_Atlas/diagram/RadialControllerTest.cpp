/*
 * Drives the diagram's controller through root changes, unmounts, scan progress, path clicks and
 * item lookup, and checks the background panel and its picture view on the way. Most tests build a
 * VolumeScene, set a root from its tree and then read back the root, the scene's sizes and the
 * pointed sector. What the controller tells its surroundings is read from lists that the harness's
 * listener and tree controller collect. For scan tests the order counts: the path being processed
 * is set before the root, because it changes how the total is measured.
 */
#include "DiagramFixtures.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/diagram/DiagramBackgroundView.h"

#include <QImage>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A volume of 1,000,000 with 400,000 free, so 600,000 is occupied. The two files account for
// 300,000 + 100,000 = 400,000 of that, which leaves 200,000 that the tree doesn't explain.
struct VolumeScene {
    DiagramHarness harness;
    DiagramTree tree { "/mnt/disk", 1'000'000, 400'000 };
    FolderSystemItem* photos;
    FolderSystemItem* year;
    FileSystemItem* picture;

    VolumeScene()
    {
        harness.controller->scene().setBounds(QRectF(0, 0, 800, 600));
        photos = DiagramTree::folder(tree.root, "Photos");
        year = DiagramTree::folder(photos, "2020");
        picture = DiagramTree::file(year, "beach.jpg", 300'000);
        DiagramTree::file(tree.root, "notes.txt", 100'000);
        tree.finish();
    }

    // Writes the pointed sector directly, without a layout or a mouse event. The level is set to 1
    // whatever the item's real depth is.
    void pointAt(FileSystemItem* item)
    {
        selectionOf(*harness.controller).pointedSector().setItem(item->ref());
        selectionOf(*harness.controller).pointedSector().setSubLevel(1);
    }
};

} // namespace

TEST(RadialController, SettingTheSameRootAgainNeedsForce)
{
    VolumeScene scene;
    RadialController& controller = *scene.harness.controller;
    auto root = scene.tree.diagramRoot();
    controller.setRoot(root, true, true);
    scene.pointAt(scene.picture);

    // The second argument is the force flag. Without it, setting the root that is already shown
    // does nothing: the pointed sector survives and the listener hears of no new root.
    controller.setRoot(root, false, true);
    EXPECT_TRUE(selectionOf(controller).pointedSector().item());
    EXPECT_EQ(scene.harness.listener->takenRoots.size(), 1u);

    // A forced set runs in full even for the same root, so the pointed sector is dropped and the
    // listener is told again.
    controller.setRoot(root, true, true);
    EXPECT_FALSE(selectionOf(controller).pointedSector().item());
    EXPECT_EQ(scene.harness.listener->takenRoots.size(), 2u);
    EXPECT_EQ(scene.harness.listener->listRoots.back(), scene.tree.root);
}

TEST(RadialController, UnmountComparesTheTopFolderByWholeComponents)
{
    struct Case {
        const char* unmounted;
        bool cleared;
    };
    // A trailing slash makes no difference, and unmounting a parent such as "/mnt" clears the
    // diagram too. "/mnt/disk2" and "/mnt/dis" share only leading characters with "/mnt/disk", so
    // a plain prefix test in either direction would be wrong. An empty path matches nothing.
    for (const Case& c : { Case { "/mnt/disk", true }, Case { "/mnt/disk/", true }, Case { "/mnt", true },
             Case { "/mnt/disk2", false }, Case { "/mnt/dis", false }, Case { "", false } }) {
        SCOPED_TRACE(c.unmounted);
        // Each row gets a fresh scene, because a matching unmount empties the controller.
        VolumeScene scene;
        RadialController& controller = *scene.harness.controller;
        // Drilled into a folder of the volume: its own path is not the volume's.
        controller.setRoot(RadialController::makeRoot(scene.year), true, true);
        scene.pointAt(scene.picture);
        controller.volumeWasRemoved(c.unmounted);
        if (c.cleared) {
            // Clearing has to reach everything derived from the root: the listener's list, the
            // pointed sector, the scene's sizes and the laid-out sectors. A leftover would refer
            // to items of a volume that is gone.
            EXPECT_EQ(controller.rootItem(), nullptr);
            EXPECT_EQ(scene.harness.listener->listRoots.back(), nullptr);
            EXPECT_FALSE(selectionOf(controller).pointedSector().item());
            EXPECT_EQ(controller.scene().totalSize(), 0);
            EXPECT_EQ(controller.scene().subLevels(), 0);
            EXPECT_EQ(controller.layout().sectorCount(), 0u);
        } else {
            EXPECT_EQ(controller.rootItem(), static_cast<VolumeFolderProtocol*>(scene.year));
        }
    }
}

TEST(RadialController, ProgressStepsNeverShrinkTheTotalAndIgnoreOtherRoots)
{
    VolumeScene scene;
    RadialController& controller = *scene.harness.controller;
    // This has to be set before the root. As it equals the root's path, the controller treats the
    // root as still being scanned.
    scene.harness.treeController->processing = "/mnt/disk";
    controller.setRoot(scene.tree.diagramRoot(), true, true);
    // The root being scanned: one turn is its occupied size, the collection view is hidden.
    EXPECT_EQ(controller.scene().totalSize(), 600'000);
    EXPECT_TRUE(scene.harness.listener->collectionHidden.back());
    // Occupied size less what the tree holds so far: 600,000 - 400,000 = 200,000.
    EXPECT_EQ(controller.scene().unscannedSize(), 200'000);

    // The files now add up to 300,000 + 100,000 + 500,000 = 900,000. That is more than the
    // occupied size of 600,000, so the total has to grow with them.
    DiagramTree::file(scene.tree.root, "late.bin", 500'000);
    scene.tree.recompute();
    scanDisplayOf(controller).UpdateRadialStructureDuringProcessByRoot(scene.tree.root);
    EXPECT_EQ(controller.scene().totalSize(), 900'000);
    EXPECT_EQ(scene.harness.listener->progressSteps, 1);

    // Removing the picture brings the files down to 600,000, but the total keeps the 900,000 it
    // has reached. Otherwise the sectors already drawn would jump in size during a scan.
    scene.picture->getParent()->removeChildAndRecalc(scene.picture);
    scanDisplayOf(controller).UpdateRadialStructureDuringProcessByRoot(scene.tree.root);
    EXPECT_EQ(controller.scene().totalSize(), 900'000);

    DiagramTree other;
    scanDisplayOf(controller).UpdateRadialStructureDuringProcessByRoot(other.root);
    // The two steps for the shown root were counted; the one for the other tree was not.
    EXPECT_EQ(scene.harness.listener->progressSteps, 2);
}

TEST(RadialController, BackgroundFadesOutWhileScanning)
{
    VolumeScene scene;
    RadialController& controller = *scene.harness.controller;
    QWidget background;
    scanDisplayOf(controller).background().setPanel(&background);
    EXPECT_EQ(scanDisplayOf(controller).background().alpha(), 1.0);
    scanDisplayOf(controller).StartAnimation();
    EXPECT_TRUE(scanDisplayOf(controller).isAnimating());
    // alpha() gives the value being faded to, so it reads 0 at once, while the visible change runs
    // through the effect checked next.
    EXPECT_EQ(scanDisplayOf(controller).background().alpha(), 0.0);
    ASSERT_TRUE(background.graphicsEffect()) << "the fade runs through an opacity effect";
    scanDisplayOf(controller).StopAnimation();
    EXPECT_FALSE(scanDisplayOf(controller).isAnimating());
    EXPECT_EQ(scanDisplayOf(controller).background().alpha(), 0.9999);
    // Once shown again the panel paints without an effect, which would otherwise copy it
    // offscreen on every repaint and clash with the fades inside it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return background.graphicsEffect() == nullptr; }, 3000));

    // Fading out again brings a new effect; the next scan's end removes it again.
    scanDisplayOf(controller).StartAnimation();
    ASSERT_TRUE(background.graphicsEffect());
    scanDisplayOf(controller).StopAnimation();
    EXPECT_TRUE(QTest::qWaitFor([&] { return background.graphicsEffect() == nullptr; }, 3000));
}

TEST(RadialController, TheBackgroundViewStretchesItsPictureOverItsWholeArea)
{
    DiagramBackgroundView view;
    view.resize(120, 60);
    const auto grab = [&view] {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Only DrawChildren is passed, which leaves out the window background. Pixels that the
        // view doesn't paint therefore stay transparent.
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    // Without a picture the view paints nothing, not even a fill colour.
    EXPECT_EQ(grab().pixelColor(60, 30).alpha(), 0);

    // A 2 x 2 picture: red on the left, blue on the right.
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(0, 1, Qt::red);
    picture.setPixelColor(1, 0, Qt::blue);
    picture.setPixelColor(1, 1, Qt::blue);
    view.setImage(std::make_shared<Image>(QSizeF(2, 2), QList<QImage> { picture }));
    const QImage drawn = grab();
    // The samples lie close to opposite corners of the 120 x 60 view. A square picture that kept
    // its proportions would be 60 wide and miss them, and near the edges the colours are not
    // blended by smooth scaling.
    EXPECT_EQ(drawn.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(117, 57), QColor(Qt::blue));
}

TEST(RadialController, PathControlDrillsOutToAnAncestorOnly)
{
    VolumeScene scene;
    RadialController& controller = *scene.harness.controller;
    controller.setRoot(RadialController::makeRoot(scene.year), true, true);

    // The path of the current root and a path outside its ancestors both leave the root as it is.
    controller.onPathComponentPressedWithUrl(QUrl::fromLocalFile("/mnt/disk/Photos/2020"));
    EXPECT_EQ(controller.rootItem(), static_cast<VolumeFolderProtocol*>(scene.year));
    controller.onPathComponentPressedWithUrl(QUrl::fromLocalFile("/elsewhere"));
    EXPECT_EQ(controller.rootItem(), static_cast<VolumeFolderProtocol*>(scene.year));

    // The trailing slash is accepted, and the step goes up two levels at once, from 2020 past
    // Photos to the volume.
    controller.onPathComponentPressedWithUrl(QUrl::fromLocalFile("/mnt/disk/"));
    EXPECT_EQ(controller.rootItem(), static_cast<VolumeFolderProtocol*>(scene.tree.root));
}

TEST(RadialController, ScanButtonScansOnlyARootWithoutResult)
{
    DiagramHarness harness;
    // This row is only a path with sizes of zero and has no scanned tree behind it, so the button
    // starts a scan of that path.
    harness.controller->setRoot(std::make_shared<FakeRow>(FakeRow::Kind::Folder, "/home/ann/Music", 0, 0));
    harness.controller->rightPanelStartScanSelectedItem();
    EXPECT_EQ(harness.treeController->scannedFolders, QByteArrayList { "/home/ann/Music" });

    DiagramTree tree;
    harness.controller->setRoot(tree.diagramRoot());
    harness.controller->rightPanelStartScanSelectedItem();
    // The count is still the one scan from above: a root that comes from a tree already has its
    // result.
    EXPECT_EQ(harness.treeController->scannedFolders.size(), 1);
}

TEST(RadialController, ItemsByPathComeFromThePointedSectorOrTheRoot)
{
    VolumeScene scene;
    RadialController& controller = *scene.harness.controller;
    controller.setRoot(scene.tree.diagramRoot(), true, true);
    // Neither this item nor a parent of it has been pointed at, so the lookup has to come down
    // from the root.
    EXPECT_EQ(controller.getItemByFilePath("/mnt/disk/Photos/2020/beach.jpg").get(), scene.picture);
    EXPECT_FALSE(controller.getItemByFilePath("/mnt/disk/none"));

    // An item cut out of the tree is still found while it is the pointed one.
    scene.pointAt(scene.picture);
    // The picture can no longer be reached from the root, so only the item held by the pointed
    // sector can answer the next lookup.
    scene.year->removeChild(scene.picture);
    EXPECT_EQ(controller.getItemByFilePath("/mnt/disk/Photos/2020/beach.jpg").get(), scene.picture);
}

TEST(RadialController, HeldRootKeepsItsTreeAlive)
{
    DiagramHarness harness;
    // A weak pointer watches the tree without keeping it alive itself.
    std::weak_ptr<FileSystemTree> watched;
    {
        DiagramTree tree;
        DiagramTree::file(tree.root, "a", 10);
        tree.finish();
        watched = tree.tree;
        harness.controller->setRoot(tree.diagramRoot());
    }
    // The local DiagramTree is gone, so the root held by the controller is what keeps the tree
    // alive.
    EXPECT_FALSE(watched.expired());
    // Setting a null root has to release the last reference. If the controller, its scene or its
    // sectors kept one, the tree would outlive its use.
    harness.controller->setRoot(nullptr);
    EXPECT_TRUE(watched.expired());
}
