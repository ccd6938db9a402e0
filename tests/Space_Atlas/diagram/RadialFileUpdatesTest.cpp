/*
 * Drives removals, cleaner results and the free sector through a real RadialController, with a
 * small in-memory tree in place of a scan and hand-set progress in place of elapsed time. A
 * removal goes to the tree controller, which cuts the items; a separate cut animation then lowers
 * the sizes of the folders above, and its end reports the operation as settled. A released item
 * skips both and leaves the tree directly. The root, the pointed sector and the diagram's total
 * refer to the same items, so they are read back after each kind of change.
 */
#include "DiagramFixtures.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/controls/FlashingLabel.h"
#include "Space_Atlas/diagram/DiagramCollectionActions.h"
#include "Space_Atlas/diagram/RDAnimation.h"
#include "Space_Atlas/scan/TreeFileUpdates.h"
#include "Space_Atlas/scan/RecoveryResultObject.h"

#include <gtest/gtest.h>

namespace {

// The scan controller's side of a removal: the scanned tree cuts the removed items.
class RemovingTreeController final : public IdleTreeController {
public:
    // Not owned: the tree belongs to the scene's DiagramTree. While this is null a removal is
    // still counted, but it cuts nothing and returns false.
    FolderSystemItem* top = nullptr;
    // Counts every call, failed ones included, so that 0 proves the tree controller was bypassed.
    int removals = 0;
    // Must stay 0 while a cut animation is still moving the sizes.
    int settled = 0;

    QByteArray getProcessingVol() const override { return {}; }
    void doScanFolder(const QByteArray&) override { }
    bool updateAllAfterRemovingFiles(const QByteArrayList& paths, std::vector<ItemRef>& resItems) override
    {
        ++removals;
        return top && TreeFileUpdates::updateRemovingItemsByPaths(*top, paths, resItems);
    }
    void fileOperationDidSettle() override { ++settled; }
};

// A diagram of 100,000 bytes: docs/inner holds 40,000 + 10,000, and other.bin beside docs has the
// remaining 50,000. The initializers depend on the declaration order: the tree comes before its
// folders, and each folder before its files.
struct RemovalScene {
    DiagramTree tree;
    FolderSystemItem* docs = DiagramTree::folder(tree.root, "docs");
    FolderSystemItem* inner = DiagramTree::folder(docs, "inner");
    FileSystemItem* report = DiagramTree::file(inner, "report.pdf", 40'000);
    FileSystemItem* notes = DiagramTree::file(inner, "notes.txt", 10'000);
    FileSystemItem* other = DiagramTree::file(tree.root, "other.bin", 50'000);
    std::shared_ptr<RemovingTreeController> trees = std::make_shared<RemovingTreeController>();
    std::shared_ptr<RecordingRootListener> listener = std::make_shared<RecordingRootListener>();
    // The clock stands at 0.0; the tests move the animations themselves through
    // setCurrentProgress().
    std::shared_ptr<RadialController> controller = std::make_shared<RadialController>([] { return 0.0; });

    RemovalScene()
    {
        // Comes before setRoot(), so that the controller takes its total from finished folder
        // sizes.
        tree.finish();
        trees->top = tree.root;
        controller->scene().setBounds(QRectF(0, 0, 800, 600));
        controller->setTreeController(trees);
        controller->setRootListener(listener);
        controller->setRoot(tree.diagramRoot());
    }
};

// inner starts at 40,000 + 10,000 = 50,000 and must end at 10,000. Two calls are needed: the first
// cuts the report, the second starts the frames that lower the sizes.
TEST(RadialFileUpdates, TheCutAnimationLowersTheParentStepByStepToExactlyOldMinusSize)
{
    RemovalScene scene;
    const std::int64_t before = scene.inner->gettotalsize();
    ASSERT_TRUE(fileUpdatesOf(*scene.controller).updateAllAfterRemovingFiles({ scene.report->fullPath() }));
    EXPECT_TRUE(selectionOf(*scene.controller).selectedSectors().empty());

    fileUpdatesOf(*scene.controller).beginCutAnimation();
    ASSERT_NE(fileUpdatesOf(*scene.controller).cutAnimation(), nullptr);
    // Each frame is compared with the one before and with the final size, so a frame that moves
    // nothing fails, and so does an early jump to 10,000.
    std::int64_t previous = scene.inner->gettotalsize();
    for (double p : { 0.25, 0.5, 0.75 }) {
        fileUpdatesOf(*scene.controller).cutAnimation()->setCurrentProgress(p);
        const std::int64_t now = scene.inner->gettotalsize();
        EXPECT_LT(now, previous) << p;
        EXPECT_GT(now, before - 40'000) << p;
        previous = now;
    }
    EXPECT_EQ(scene.trees->settled, 0) << "sizes are still moving";
    fileUpdatesOf(*scene.controller).cutAnimation()->setCurrentProgress(1.0);
    // The last frame lands on the exact whole number, with no rounding left over from the earlier
    // ones, and the diagram's total falls from 100,000 to 60,000.
    EXPECT_EQ(scene.inner->gettotalsize(), before - 40'000);
    EXPECT_EQ(scene.inner->numberOfChildren(), 1u);
    EXPECT_EQ(scene.controller->scene().totalSize(), 60'000);
    EXPECT_EQ(scene.trees->settled, 1) << "the scan controller may show the final sizes";
}

// The folder on show is itself removed, so the controller has to choose a root that is still in
// the tree. This happens within the call, before any cut animation is begun.
TEST(RadialFileUpdates, ARemovedRootMovesUpToItsParent)
{
    RemovalScene scene;
    scene.controller->setRoot(RadialController::makeRoot(scene.inner));
    ASSERT_TRUE(fileUpdatesOf(*scene.controller).updateAllAfterRemovingFiles({ scene.inner->fullPath() }));
    EXPECT_EQ(scene.controller->rootItem()->getObject(), static_cast<VolumeFolderProtocol*>(scene.docs));
}

// The top has no parent to move up to, so the root becomes null, and the pointed sector and the
// lists' root are cleared with it.
TEST(RadialFileUpdates, ARemovedTopFolderLeavesTheDiagramAndTheListsFirst)
{
    RemovalScene scene;
    // Filled by hand because no pointer event runs here. Without it the isEmpty() check below
    // would also pass on a sector that was never set.
    RadialSectorPlaces(scene.controller->scene())
        .fillSectorItem(selectionOf(*scene.controller).pointedSector(), scene.other->ref());
    fileUpdatesOf(*scene.controller).updateAllAfterRemovingFiles({ scene.tree.root->fullPath() });
    EXPECT_EQ(scene.controller->rootItem(), nullptr);
    EXPECT_TRUE(selectionOf(*scene.controller).pointedSector().isEmpty());
    // back() on an empty vector is undefined, so the test stops here if the listener was never
    // told of a root.
    ASSERT_FALSE(scene.listener->listRoots.empty());
    EXPECT_EQ(scene.listener->listRoots.back(), nullptr);
}

// setDrawFreeSector() is a toggle: here it opens, closes and opens again. While the sector moves,
// fullRatio is the part of the turn left to the occupied space, and the total is the 500 occupied
// bytes divided by that ratio.
TEST(RadialFileUpdates, TheFreeSectorOpensAndClosesOverOneSecond)
{
    // 400 bytes counted on a volume of 1000 with 500 free: the occupied half of the turn.
    DiagramTree volume("/mnt/disk", 1000, 500);
    DiagramTree::file(volume.root, "data", 400);
    volume.finish();
    DiagramHarness harness;
    RadialController& controller = *harness.controller;
    controller.scene().setBounds(QRectF(0, 0, 800, 600));
    controller.setRoot(volume.diagramRoot());
    // With the sector closed the total is the 400 counted bytes, not the 500 that capacity minus
    // free space gives.
    ASSERT_EQ(controller.scene().totalSize(), 400);

    freeSpaceOf(controller).setDrawFreeSector();
    ASSERT_NE(freeSpaceOf(controller).freeSectorAnimation(), nullptr);
    EXPECT_TRUE(controller.isRDAnimating());
    double ratio = 1.0;
    for (double p : { 0.2, 0.5, 0.8 }) {
        freeSpaceOf(controller).freeSectorAnimation()->setCurrentProgress(p);
        // At p = 0.5 the curve gives 0.5, so the ratio is 0.5 + 0.5 x 0.5 = 0.75 and the total is
        // 500 / 0.75 = 666, cut down to a whole number.
        const double expected = 0.5 + (1.0 - RDAnimation::curveValue(p)) * 0.5;
        EXPECT_NEAR(controller.scene().fullRatio(), expected, 1e-9) << p;
        EXPECT_LT(controller.scene().fullRatio(), ratio) << p;
        EXPECT_EQ(controller.scene().totalSize(), std::int64_t(500 / controller.scene().fullRatio())) << p;
        ratio = controller.scene().fullRatio();
    }
    freeSpaceOf(controller).freeSectorAnimation()->setCurrentProgress(1.0);
    EXPECT_EQ(freeSpaceOf(controller).freeSectorAnimation(), nullptr);
    EXPECT_FALSE(controller.isRDAnimating());
    EXPECT_DOUBLE_EQ(controller.scene().fullRatio(), 0.5);
    // 500 / 0.5: the fully opened turn stands for the whole capacity.
    EXPECT_EQ(controller.scene().totalSize(), 1000);

    // Closing: the occupied rings grow back to the full turn, then the counted size rules.
    freeSpaceOf(controller).setDrawFreeSector();
    freeSpaceOf(controller).freeSectorAnimation()->setCurrentProgress(0.5);
    EXPECT_NEAR(controller.scene().fullRatio(), 0.75, 1e-9);
    freeSpaceOf(controller).freeSectorAnimation()->setCurrentProgress(1.0);
    EXPECT_FALSE(controller.scene().drawFreeSector());
    EXPECT_DOUBLE_EQ(controller.scene().fullRatio(), 1.0);
    // Back to the counted 400; the formula used during the frames would have left 500 / 1.0 = 500.
    EXPECT_EQ(controller.scene().totalSize(), 400);

    // Another root ends the animation: its frames never touch the new root.
    freeSpaceOf(controller).setDrawFreeSector();
    DiagramTree folder("/data");
    DiagramTree::file(folder.root, "f", 700);
    folder.finish();
    controller.setRoot(folder.diagramRoot());
    EXPECT_EQ(freeSpaceOf(controller).freeSectorAnimation(), nullptr);
    EXPECT_EQ(controller.scene().totalSize(), 700);
    // The setting is kept on the volume, so ending the animation early does not switch it off.
    EXPECT_TRUE(volume.volume()->useFreeSector());
}

// Capacity is the divisor of the occupied share. At 0 there is no share to compute, so the ratio
// has to stay at 1.0 in every frame.
TEST(RadialFileUpdates, AVolumeWithoutCapacityKeepsTheFullTurnWhileItsFreeSectorToggles)
{
    DiagramTree volume("/mnt/empty", 0, 0);
    DiagramTree::file(volume.root, "data", 300);
    volume.finish();
    DiagramHarness harness;
    RadialController& controller = *harness.controller;
    controller.scene().setBounds(QRectF(0, 0, 800, 600));
    controller.setRoot(volume.diagramRoot());
    freeSpaceOf(controller).setDrawFreeSector();
    for (double p : { 0.0, 0.5, 1.0 }) {
        // There may be no animation, because none was started or because it has ended; the
        // expectations below hold either way.
        if (freeSpaceOf(controller).freeSectorAnimation())
            freeSpaceOf(controller).freeSectorAnimation()->setCurrentProgress(p);
        EXPECT_DOUBLE_EQ(controller.scene().fullRatio(), 1.0) << p;
        EXPECT_GE(controller.scene().totalSize(), 0) << p;
    }
}

// The item shrinks from 2,000 bytes to 500, and the volume's root loses the same 1,500: 6,000 +
// 2,000 = 8,000 becomes 6,500.
TEST(RadialFileUpdates, FreedPurgeableSpaceShrinksInTheCutAnimationAndCompletesOnce)
{
    DiagramTree volume("/mnt/disk", 10'000, 2'000);
    DiagramTree::file(volume.root, "data", 6'000);
    SpecialSystemItem* purgeable = DiagramTree::special(volume.root, SpecialSystemItemType::Purgeable, 2'000);
    volume.finish();
    // The cleaner's request below returns the item registered here, as long as this volume is the
    // root.
    volume.volume()->setPurgeableSpaceItem(purgeable);
    DiagramHarness harness;
    RadialController& controller = *harness.controller;
    controller.scene().setBounds(QRectF(0, 0, 800, 600));
    controller.setRoot(volume.diagramRoot());
    EXPECT_EQ(fileUpdatesOf(controller).purgeableSpaceCleanerRequestItemForSelectedVolume(), purgeable);

    int completions = 0;
    // The result carries the item, the size it is to end with and a completion callback. The
    // notification starts the cut animation by itself, without beginCutAnimation().
    fileUpdatesOf(controller)
        .purgeableSpaceCleanerNotifyAboutPerformRecovery(std::make_shared<RecoveryResultObject>(
            std::static_pointer_cast<SpecialSystemItem>(purgeable->ref()), 500,
            [&completions] { ++completions; }));
    ASSERT_NE(fileUpdatesOf(controller).cutAnimation(), nullptr);
    fileUpdatesOf(controller).cutAnimation()->setCurrentProgress(0.5);
    // Half of the 1,500 bytes are gone: 2,000 - 750 here and 8,000 - 750 in the root.
    EXPECT_EQ(purgeable->gettotalsize(), 1'250);
    EXPECT_EQ(volume.root->gettotalsize(), 7'250);
    EXPECT_EQ(completions, 0);
    fileUpdatesOf(controller).cutAnimation()->setCurrentProgress(1.0);
    EXPECT_EQ(purgeable->gettotalsize(), 500);
    EXPECT_EQ(volume.root->gettotalsize(), 6'500);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fileUpdatesOf(controller).recoveryResultObject(), nullptr);

    // A folder shown as the root has no purgeable item to offer.
    controller.setRoot(RadialController::makeRoot(DiagramTree::folder(volume.root, "empty")));
    EXPECT_EQ(fileUpdatesOf(controller).purgeableSpaceCleanerRequestItemForSelectedVolume(), nullptr);
}

// One label serves two sources: a removal sets state 2 and a running cleaner state 4. Either one
// ending returns it to 0, which also hides it.
TEST(RadialFileUpdates, TheStatusLabelFollowsTheCommandsAndTheCleaner)
{
    DiagramHarness harness;
    FlashingLabel label;
    fileUpdatesOf(*harness.controller).setFreeingUpPurgeableSpaceLabel(&label);
    fileUpdatesOf(*harness.controller)
        .doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState::removing);
    EXPECT_EQ(label.currentState(), 2);
    EXPECT_FALSE(label.isHidden());
    fileUpdatesOf(*harness.controller)
        .doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState::none);
    EXPECT_EQ(label.currentState(), 0);
    EXPECT_TRUE(label.isHidden());

    fileUpdatesOf(*harness.controller).purgeableSpaceCleanerStateChanged(true);
    EXPECT_EQ(label.currentState(), 4);
    EXPECT_FALSE(label.isHidden());
    fileUpdatesOf(*harness.controller).purgeableSpaceCleanerStateChanged(false);
    EXPECT_EQ(label.currentState(), 0);
    EXPECT_TRUE(label.isHidden());
}

// The sizes drop within the call itself: no animation is created and the tree controller is not
// asked.
TEST(RadialFileUpdates, AReleasedItemLeavesTheTreeAtOnce)
{
    RemovalScene scene;
    // A shared reference, so the item outlives its removal from the tree and can still be named
    // below.
    const ItemRef report = scene.report->ref();
    RadialSectorPlaces(scene.controller->scene())
        .fillSectorItem(selectionOf(*scene.controller).pointedSector(), report);
    selectionOf(*scene.controller)
        .selectItems({ report, scene.other->ref() }, RadialController::ListSource::ColumnBrowser);
    ASSERT_EQ(selectionOf(*scene.controller).selectedSectors().size(), 2u);

    fileUpdatesOf(*scene.controller).releaseFileItem(report);
    EXPECT_EQ(scene.inner->numberOfChildren(), 1u);
    // 50,000 - 40,000 in inner; the diagram's total drops by the same amount.
    EXPECT_EQ(scene.inner->gettotalsize(), 10'000);
    EXPECT_EQ(scene.controller->scene().totalSize(), 60'000);
    EXPECT_TRUE(selectionOf(*scene.controller).pointedSector().isEmpty());
    EXPECT_EQ(fileUpdatesOf(*scene.controller).cutAnimation(), nullptr);
    EXPECT_EQ(scene.trees->removals, 0);

    // A released root moves up to its parent.
    scene.controller->setRoot(RadialController::makeRoot(scene.inner));
    // inner is both the root and the item released, so the root must move to docs as inner leaves
    // it.
    fileUpdatesOf(*scene.controller).releaseFileItem(scene.inner->ref());
    EXPECT_EQ(scene.controller->rootItem()->getObject(), static_cast<VolumeFolderProtocol*>(scene.docs));
    EXPECT_EQ(scene.docs->numberOfChildren(), 0u);
}

TEST(RadialFileUpdates, RemovingOneItemGoesToTheCollectionsTrash)
{
    // Only the trash call is recorded. A removal sent through one of the other, empty overrides
    // would leave the list empty and fail the test.
    struct TrashRecorder final : DiagramCollectionActions {
        std::vector<std::vector<ItemRef>> trashed;
        void performRemoveWithItems(const std::vector<ItemRef>&) override { }
        void performMoveToFolderWithItems(const std::vector<ItemRef>&) override { }
        void performCopyToFolderWithItems(const std::vector<ItemRef>&) override { }
        void doDeleteItemsToTrash(const std::vector<ItemRef>& items) override { trashed.push_back(items); }
        void doMoveFilesFromArray(const std::vector<ItemRef>&) override { }
        void doCopyFilesToFolderForItems(const std::vector<ItemRef>&) override { }
    };
    RemovalScene scene;
    auto actions = std::make_shared<TrashRecorder>();
    scene.controller->setCollectionActions(actions);
    fileUpdatesOf(*scene.controller).removeFileByItem(scene.notes->ref());
    // A null item makes no call at all, rather than one with an empty list, so the count below
    // stays at 1.
    fileUpdatesOf(*scene.controller).removeFileByItem(nullptr);
    ASSERT_EQ(actions->trashed.size(), 1u);
    ASSERT_EQ(actions->trashed.front().size(), 1u);
    EXPECT_EQ(actions->trashed.front().front().get(), scene.notes);
}

TEST(RadialFileUpdates, NoPathsChangeNothing)
{
    RemovalScene scene;
    // An empty list is turned down before the tree controller is reached, as the removal count of
    // 0 shows.
    EXPECT_FALSE(fileUpdatesOf(*scene.controller).updateAllAfterRemovingFiles({}));
    EXPECT_EQ(scene.trees->removals, 0);
    EXPECT_FALSE(
        fileUpdatesOf(*scene.controller).updateAllAfterCreatingFiles({}, QUrl::fromLocalFile("/data")));
}

} // namespace
