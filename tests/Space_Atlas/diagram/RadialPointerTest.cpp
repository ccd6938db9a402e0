/*
 * Drives the pointer side of a radial diagram with presses, clicks, drags, moves and keys, and
 * checks what each leads to: a drill, a turn of the rings, a free-space toggle, a rescan, a
 * command, a sound or an area to redraw. Most tests call the pointer object directly with points
 * around the centre (400, 300), pressing before each click because the press starts a fresh
 * gesture. Results are read from the controller's scene, drill and selection state and from
 * recording fakes in the harness. Animations are finished by setting their progress to 1.0, so no
 * test waits for time to pass. The last test sends real Qt events through the widget instead.
 */
#include "PointerFixtures.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/diagram/RDAnimation.h"
#include "Space_Atlas/diagram/RadialView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// A folder "Docs" (600) and a file "movie" (400) under a scanned folder; one ring each.
struct FolderScene {
    PointerHarness harness;
    DiagramTree tree;
    FolderSystemItem* docs;
    FileSystemItem* report;
    FileSystemItem* movie;

    FolderScene()
    {
        // Docs holds 600 of 1000, so it covers 0 to 0.6 of the turn, and movie covers the
        // remaining 0.6 to 1.0. Nodes are added first, then the tree is finished, and only then is
        // it handed to the controller.
        docs = DiagramTree::folder(tree.root, "Docs");
        report = DiagramTree::file(docs, "report", 600);
        movie = DiagramTree::file(tree.root, "movie", 400);
        tree.finish();
        harness.controller->setRoot(tree.diagramRoot(), true, true);
        harness.collection->listSelection = { movie->ref() };
    }

    RadialController& controller() { return *harness.controller; }
    // Ring 1 of two rings: 142.5 to 228 points.
    static QPointF onDocs() { return PointerHarness::at(0.3, 185); }
    // 0.8 is the middle of movie's span from 0.6 to 1.0, and 185 is well inside ring 1, so small
    // offsets from this point still hit the same sector.
    static QPointF onMovie() { return PointerHarness::at(0.8, 185); }

    // Press and release at one point, with no drag between them. The result is that of
    // LMouseClick, which does not say whether the click did something: drilling into a folder
    // gives false, drilling out gives true. Tests therefore check the drill state or the recorded
    // commands as well.
    bool click(QPointF point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        pointerOf(controller()).LMouseDown(point);
        return pointerOf(controller()).LMouseClick(point, modifiers);
    }
};

// Delivers one mouse event to the widget before returning, so the caller can check the outcome on
// the next line. The buttons argument is the state after the event: the left button for a press or
// a drag step, none for a release.
void sendMouse(QWidget& view, QEvent::Type type, QPointF point, Qt::MouseButtons buttons)
{
    // Qt reports the button that caused an event, and a move is caused by none. The button held
    // during a drag is visible only in the buttons argument.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, view.mapToGlobal(point), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}

} // namespace

// Some modifier sets match more than one command, so the order of the checks matters. Control wins
// over the rest, Shift with Alt comes next, and Alt counts alone only when neither applies.
TEST(RadialPointer, ModifiedClicksRevealPreviewOrInspectInThatOrder)
{
    struct Case {
        Qt::KeyboardModifiers modifiers;
        const char* call;
    };
    // The first row holds all three modifiers and would also fit quicklook and info; expecting
    // reveal pins down that Control is tested first. The third row does the same for Shift with
    // Alt against plain Alt.
    const Case cases[] = {
        { Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, "reveal" },
        { Qt::ControlModifier | Qt::ShiftModifier, "reveal" },
        { Qt::ShiftModifier | Qt::AltModifier, "quicklook" },
        { Qt::AltModifier, "info" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // A new scene for each case keeps the recorded calls of one case out of the next.
        FolderScene scene;
        EXPECT_FALSE(scene.click(FolderScene::onMovie(), c.modifiers));
        EXPECT_EQ(scene.harness.commands->calls, QStringList { c.call });
        // This stops the test before the index below if no item was passed on.
        ASSERT_EQ(scene.harness.commands->items.size(), 1u);
        EXPECT_EQ(scene.harness.commands->items[0].item().get(), scene.movie);
        // A modified click on a folder does not drill.
        scene.click(FolderScene::onDocs(), c.modifiers);
        EXPECT_FALSE(drillOf(scene.controller()).isDrillAnimating());
    }
}

// Three independent scenes, each with a reason for a click to be ignored. Both the commands and
// the drill state matter, since the return value is false for some clicks that do act.
TEST(RadialPointer, ClicksThatDoNothing)
{
    {
        SCOPED_TRACE("the root is being scanned");
        FolderScene scene;
        // The fake now reports the diagram's own root as the volume in progress. That blocks a
        // modified click as well as a plain one that would otherwise drill into Docs.
        scene.harness.treeController->processing = "/data";
        EXPECT_FALSE(scene.click(FolderScene::onMovie(), Qt::ControlModifier));
        EXPECT_FALSE(scene.click(FolderScene::onDocs()));
        EXPECT_TRUE(scene.harness.commands->calls.isEmpty());
        EXPECT_FALSE(drillOf(scene.controller()).isDrillAnimating());
    }
    {
        SCOPED_TRACE("a release after a drag");
        FolderScene scene;
        RadialController& controller = scene.controller();
        pointerOf(controller).LMouseDown(FolderScene::onDocs());
        // Moving 30 points counts as a drag, and the release that follows must not be taken for a
        // click, although it still lies near the folder that was pressed.
        EXPECT_TRUE(pointerOf(controller).LMouseDragged(FolderScene::onDocs() + QPointF(0, 30)));
        EXPECT_FALSE(
            pointerOf(controller).LMouseClick(FolderScene::onDocs() + QPointF(0, 30), Qt::NoModifier));
        EXPECT_FALSE(drillOf(controller).isDrillAnimating());
        // The next press starts afresh.
        scene.click(FolderScene::onDocs());
        EXPECT_TRUE(drillOf(controller).isDrillAnimating());
    }
    {
        SCOPED_TRACE("outside the rings, and a file");
        FolderScene scene;
        EXPECT_FALSE(scene.click(QPointF(5, 5)));
        // A file has nothing to drill into, so a plain click on it leaves the root as it was. The
        // click at (5, 5) misses because it is far outside the 285-point radius around (400, 300).
        EXPECT_FALSE(scene.click(FolderScene::onMovie()));
        EXPECT_EQ(scene.controller().rootItem(), static_cast<VolumeFolderProtocol*>(scene.tree.root));
        EXPECT_FALSE(drillOf(scene.controller()).isDrillAnimating());
    }
}

// The centre of a volume has no parent folder to drill out to here, so a click on it shows or
// hides the free space. The test follows one full cycle: open, ignored click, opened, closed.
TEST(RadialPointer, ClickingTheCentreOfAVolumeTogglesItsFreeSpaceUnlessItIsFull)
{
    struct Case {
        std::int64_t free;
        bool toggles;
    };
    // With a capacity of 1000, free space of 5 or 10 is too little to open, while 20 and 500 are
    // enough. The pair 10 and 20 brackets the limit from both sides.
    for (const Case& c : { Case { 10, false }, Case { 5, false }, Case { 20, true }, Case { 500, true } }) {
        SCOPED_TRACE(c.free);
        PointerHarness harness;
        DiagramTree volume("/mnt/disk", 1000, c.free);
        DiagramTree::file(volume.root, "data", 900);
        volume.finish();
        harness.controller->setRoot(volume.diagramRoot(), true, true);
        pointerOf(*harness.controller).LMouseDown(QPointF(400, 300));
        EXPECT_FALSE(pointerOf(*harness.controller).LMouseClick(QPointF(400, 300), Qt::NoModifier));
        // The scene and the volume each keep their own flag for the free sector, and a toggle has
        // to change both together. The scene's flag is already set when the animation starts, not
        // when it ends.
        EXPECT_EQ(harness.controller->scene().drawFreeSector(), c.toggles);
        EXPECT_EQ(volume.volume()->useFreeSector(), c.toggles);
        if (!c.toggles)
            continue;
        // A second click while the free space opens is ignored.
        ASSERT_NE(freeSpaceOf(*harness.controller).freeSectorAnimation(), nullptr);
        pointerOf(*harness.controller).LMouseDown(QPointF(400, 300));
        pointerOf(*harness.controller).LMouseClick(QPointF(400, 300), Qt::NoModifier);
        EXPECT_TRUE(harness.controller->scene().drawFreeSector());
        // Only at the end of the animation does the full turn stand for the capacity of 1000.
        // After closing, it stands for the 900 bytes of data again.
        freeSpaceOf(*harness.controller).freeSectorAnimation()->setCurrentProgress(1.0);
        EXPECT_EQ(harness.controller->scene().totalSize(), 1000);
        // Once it has opened, a click hides it again.
        pointerOf(*harness.controller).LMouseDown(QPointF(400, 300));
        pointerOf(*harness.controller).LMouseClick(QPointF(400, 300), Qt::NoModifier);
        EXPECT_FALSE(harness.controller->scene().drawFreeSector());
        // Hiding runs an animation of its own, so it is fetched again here rather than kept from
        // the opening.
        ASSERT_NE(freeSpaceOf(*harness.controller).freeSectorAnimation(), nullptr);
        freeSpaceOf(*harness.controller).freeSectorAnimation()->setCurrentProgress(1.0);
        EXPECT_EQ(harness.controller->scene().totalSize(), 900);
    }
}

TEST(RadialPointer, ClicksOnUnscannedSpaceScanAgainWhenNoScanRuns)
{
    // Records stop and start in the order they arrive and does no scanning. The value of
    // processing decides what the controller is told about a running scan.
    struct RescanRecorder final : IdleTreeController {
        QByteArray processing;
        QStringList calls;
        QByteArray getProcessingVol() const override { return processing; }
        void doScanFolder(const QByteArray&) override { }
        void stopAction() override { calls << "stop"; }
        void startAction() override { calls << "start"; }
    };
    // The same clicks run twice: without a scan they restart scanning, and while another volume is
    // being scanned they are ignored so that scan is not interrupted.
    for (const bool scanRunning : { false, true }) {
        SCOPED_TRACE(scanRunning);
        PointerHarness harness;
        auto recorder = std::make_shared<RescanRecorder>();
        recorder->processing = scanRunning ? "/other" : "";
        harness.controller->setTreeController(recorder);
        harness.controller->setRoot(
            std::make_shared<FakeRow>(FakeRow::Kind::Volume, "/mnt/stick", 1000, 600), true, true);
        // Command on the occupied part is no reveal; the click scans the row again.
        pointerOf(*harness.controller).LMouseDown(PointerHarness::at(0.3, 214));
        pointerOf(*harness.controller).LMouseClick(PointerHarness::at(0.3, 214), Qt::ControlModifier);
        EXPECT_TRUE(harness.commands->calls.isEmpty());
        // The order counts: the old action is stopped before the new one starts.
        EXPECT_EQ(recorder->calls, scanRunning ? QStringList() : (QStringList { "stop", "start" }));
        // The free part does nothing.
        recorder->calls.clear();
        pointerOf(*harness.controller).LMouseDown(PointerHarness::at(0.9, 214));
        pointerOf(*harness.controller).LMouseClick(PointerHarness::at(0.9, 214), Qt::NoModifier);
        EXPECT_TRUE(recorder->calls.isEmpty());
    }
}

// Follows a drill in and back out, and shows that the root changes at different moments: at the
// end of the animation on the way in, and at once on the way out.
TEST(RadialPointer, AFolderDrillsInAndItsCentreDrillsOut)
{
    FolderScene scene;
    RadialController& controller = scene.controller();
    EXPECT_FALSE(scene.click(FolderScene::onDocs()));
    ASSERT_TRUE(drillOf(controller).isDrillAnimating());
    EXPECT_EQ(drillOf(controller).state().m_drillingRoot.get(), scene.docs);
    // Docs lies on ring 1 and is the first sector of the turn, so its start is exactly 0. The
    // drill keeps these values from the old layout while the rings open.
    EXPECT_EQ(drillOf(controller).state().m_drRootSubLevel, 1);
    EXPECT_EQ(drillOf(controller).state().m_drRootSkAngle, 0.0);
    // Clicks during the second of the animation do nothing.
    EXPECT_FALSE(scene.click(FolderScene::onMovie(), Qt::ControlModifier));
    EXPECT_TRUE(scene.harness.commands->calls.isEmpty());

    // Setting the progress to the end completes the drill within this call: the root is Docs on
    // the next line and the controller is no longer animating.
    drillOf(controller).rdAnimation()->setCurrentProgress(1.0);
    EXPECT_EQ(controller.rootItem(), static_cast<VolumeFolderProtocol*>(scene.docs));
    EXPECT_FALSE(controller.isRDAnimating());

    // The centre disc of the drilled-in folder drills out to its parent.
    EXPECT_TRUE(scene.click(QPointF(400, 300)));
    // The root is already the parent although no progress has been set, so the drill-out animation
    // runs over the new root. Code that reads the root during a drill has to allow for both
    // directions.
    EXPECT_EQ(controller.rootItem(), static_cast<VolumeFolderProtocol*>(scene.tree.root));
    EXPECT_EQ(drillOf(controller).state().m_drillAnimating, int(RadialDrillState::drillOut));
}

// Checks that the angle is brought back into the range from -pi to pi during long drags, that
// degrees and radians agree, and that a running animation blocks turning.
TEST(RadialPointer, DraggingTurnsTheRingsAndStaysWithinOneTurn)
{
    FolderScene scene;
    RadialController& controller = scene.controller();
    pointerOf(controller).LMouseDown(QPointF(600, 300));
    // Many turns clockwise, a quarter at a time.
    const QPointF around[] = { QPointF(400, 500), QPointF(200, 300), QPointF(400, 100), QPointF(600, 300) };
    // 50 turns of four quarter steps end at the point where the drag began. From pi / 2, and with
    // clockwise lowering the angle, the unwrapped sum would be pi / 2 - 100 pi, far outside one
    // turn.
    for (int turn = 0; turn < 50; ++turn) {
        for (const QPointF& point : around)
            pointerOf(controller).LMouseDragged(point);
    }
    // The remainder drops whole turns, so this compares only the direction and leaves the range to
    // the next check. The diagram starts at pi / 2, and the drag must come back to it.
    EXPECT_NEAR(
        std::remainder(controller.scene().rotationRadians() - std::numbers::pi / 2, 2 * std::numbers::pi),
        0.0, 1e-9);
    EXPECT_LE(std::abs(controller.scene().rotationRadians()), std::numbers::pi);
    EXPECT_NEAR(controller.scene().rotationDegrees(),
        controller.scene().rotationRadians() * 180 / std::numbers::pi, 1e-12);

    // A drag step during an animation turns nothing.
    pointerOf(controller).LMouseDown(FolderScene::onDocs());
    pointerOf(controller).LMouseClick(FolderScene::onDocs(), Qt::NoModifier);
    ASSERT_TRUE(controller.isRDAnimating());
    // Taken after the click has started the drill, so the exact comparison below sees only what
    // the refused drag step did.
    const double before = controller.scene().rotationRadians();
    pointerOf(controller).LMouseDown(QPointF(600, 300));
    EXPECT_FALSE(pointerOf(controller).LMouseDragged(QPointF(400, 500)));
    EXPECT_EQ(controller.scene().rotationRadians(), before);
}

// A sound marks the entry into a new sector, not each move. Docs can be drilled into and gives
// Pop; movie cannot and gives Tink.
TEST(RadialPointer, PointingPlaysPopOnClickableItemsAndTinkOnOthers)
{
    // Declared before the scene and therefore destroyed after it, so the sink is still there while
    // the controller goes away.
    InstalledSoundSink sounds;
    FolderScene scene;
    RadialController& controller = scene.controller();
    pointerOf(controller).operateMouseMoveFromRadialView(FolderScene::onDocs());
    EXPECT_EQ(selectionOf(controller).pointedSector().item().get(), scene.docs);
    pointerOf(controller).operateMouseMoveFromRadialView(FolderScene::onDocs() + QPointF(2, 2));
    pointerOf(controller).operateMouseMoveFromRadialView(FolderScene::onMovie());
    pointerOf(controller).operateMouseMoveFromRadialView(QPointF(3, 3));
    EXPECT_TRUE(selectionOf(controller).pointedSector().isEmpty());
    pointerOf(controller).operateMouseMoveFromRadialView(FolderScene::onDocs());
    // Five moves give three sounds: the second stays inside Docs, and the fourth points at
    // nothing. Leaving also clears the pointed sector, which is why returning to Docs plays Pop
    // again.
    EXPECT_EQ(sounds.played(), (QStringList { "Pop", "Tink", "Pop" }));

    // The setting silences the sound only; the pointed sector still follows the pointer.
    scene.harness.playSound = false;
    pointerOf(controller).operateMouseMoveFromRadialView(FolderScene::onMovie());
    EXPECT_EQ(selectionOf(controller).pointedSector().item().get(), scene.movie);
    EXPECT_EQ(sounds.played().size(), 3);

    // While the review window of an operation is open the pointer changes nothing.
    scene.harness.playSound = true;
    scene.harness.collection->reviewVisible = true;
    pointerOf(controller).operateMouseMoveFromRadialView(FolderScene::onDocs());
    EXPECT_EQ(selectionOf(controller).pointedSector().item().get(), scene.movie);
    EXPECT_EQ(sounds.played().size(), 3);
}

// OperateMousePoint returns whether the pointed sector changed and, if so, writes the area to
// repaint. The area is the sector's bounds widened by a quarter point on each side.
TEST(RadialPointer, PointingReportsTheAreaToRedraw)
{
    FolderScene scene;
    RadialController& controller = scene.controller();
    QRectF area;
    EXPECT_TRUE(pointerOf(controller).OperateMousePoint(FolderScene::onMovie(), &area));
    // A copy is kept because the pointed sector is emptied once the pointer leaves, while the old
    // sector's bounds are still needed for the later comparison.
    SectorItem movie = selectionOf(controller).pointedSector();
    EXPECT_EQ(area,
        RadialSectorPlaces(controller.scene()).getBoundsOfItem(movie).adjusted(-0.25, -0.25, 0.25, 0.25));
    // The same sector again: nothing to redraw.
    EXPECT_FALSE(pointerOf(controller).OperateMousePoint(FolderScene::onMovie() + QPointF(1, 0), &area));
    // Off the diagram: the old sector's area is redrawn.
    EXPECT_TRUE(pointerOf(controller).OperateMousePoint(QPointF(2, 2), &area));
    EXPECT_EQ(area,
        RadialSectorPlaces(controller.scene()).getBoundsOfItem(movie).adjusted(-0.25, -0.25, 0.25, 0.25));
    // From nothing to nothing is no change, so no repaint is asked for.
    EXPECT_FALSE(pointerOf(controller).OperateMousePoint(QPointF(2, 3), &area));
}

// The scene's list selection holds movie from the start, yet Return is refused until the
// collection says it has items to change. A refused key gives false, as Space does.
TEST(RadialPointer, ReturnCollectsTheListSelectionWhenThereIsOne)
{
    FolderScene scene;
    RadialController& controller = scene.controller();
    QKeyEvent returnKey(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent enterKey(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    EXPECT_FALSE(pointerOf(controller).appMainWindowWithHandle(returnKey));
    scene.harness.collection->itemsToChange = true;
    EXPECT_TRUE(pointerOf(controller).appMainWindowWithHandle(returnKey));
    EXPECT_TRUE(pointerOf(controller).appMainWindowWithHandle(enterKey));
    EXPECT_FALSE(pointerOf(controller).appMainWindowWithHandle(space));
    // Return and keypad Enter each collect once; the refused Return and the Space add nothing.
    EXPECT_EQ(scene.harness.collection->moves, 2);
}

// Runs press, drag and release through a real widget of 800 x 600, the size the fixed points are
// based on, to check that its event handlers reach the controller.
TEST(RadialPointer, TheViewForwardsPressesDragsAndReleases)
{
    FolderScene scene;
    RadialView view;
    view.resize(800, 600);
    view.setController(scene.harness.controller);
    RadialController& controller = scene.controller();

    // Press beside the file's empty outer ring (a press on an item drags it out), drag,
    // release: the rings turn a quarter clockwise and nothing drills.
    sendMouse(view, QEvent::MouseButtonPress, QPointF(120, 300), Qt::LeftButton);
    sendMouse(view, QEvent::MouseMove, QPointF(400, 20), Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, QPointF(400, 20), Qt::NoButton);
    // The rings start at 90 degrees and a clockwise quarter takes 90 away: from the left of the
    // centre to the top gives 0.
    EXPECT_NEAR(controller.scene().rotationDegrees(), 0.0, 1e-9);
    EXPECT_FALSE(drillOf(controller).isDrillAnimating());
    EXPECT_GE(scene.harness.hints->hidden, 1);

    // A click on the folder, now a quarter turn on, drills into it.
    const QPointF docs = PointerHarness::at(0.3 + 0.25, 185);
    sendMouse(view, QEvent::MouseButtonPress, docs, Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, docs, Qt::NoButton);
    EXPECT_TRUE(drillOf(controller).isDrillAnimating());
    EXPECT_EQ(drillOf(controller).state().m_drillingRoot.get(), scene.docs);

    // Leaving the view hides the hint.
    const int hidden = scene.harness.hints->hidden;
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    EXPECT_EQ(scene.harness.hints->hidden, hidden + 1);
}
