/*
 * Exercises how the diagram's commands choose the item they act on, and what they hand to a drag,
 * the clipboard or a file action. Except for the pasteboard test, each case builds a CommandScene,
 * points at a sector or builds one by hand, and then questions the object returned by commandsOf.
 * Results are read from returned paths and records, or from the strings collected in
 * scene.actions->calls. The pointer state matters throughout: a command follows the sector under
 * the pointer, and leaving the diagram drops that choice. One test writes to the application's
 * real clipboard, so a QApplication has to exist.
 */
#include "DiagramCommandFixtures.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/ItemPathsPasteboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

TEST(RadialCommands, PathListGoesOnThePasteboardAsDataAndPlainText)
{
    QMimeData two;
    // The paths are written into the caller's QMimeData, and the return value says whether there
    // was anything to write. The plain text joins them with a newline and has none at the end, so
    // a single path below comes out as just "/a".
    ASSERT_TRUE(RadialCommands::writeFilePaths({ "/a", "/b" }, two));
    EXPECT_EQ(two.text(), "/a\n/b");
    EXPECT_EQ(ItemPathsPasteboard::read(two, ItemPathsPasteboard::itemDataType), QByteArrayList({ "/a", "/b" }));
    // Never an archive of objects: the data are the versioned path list.
    EXPECT_TRUE(two.data(ItemPathsPasteboard::itemDataType).startsWith("SpaceAtlasPaths 1 2\n"));

    QMimeData one;
    ASSERT_TRUE(RadialCommands::writeFilePaths({ "/a" }, one));
    EXPECT_EQ(one.text(), "/a");

    // An empty list returns false and leaves the object without a single format, so the caller can
    // tell that there is nothing to offer.
    QMimeData none;
    EXPECT_FALSE(RadialCommands::writeFilePaths({}, none));
    EXPECT_TRUE(none.formats().isEmpty());
}

TEST(RadialCommands, DragInformationByItem)
{
    CommandScene scene;
    FileSystemItem* secret = DiagramTree::file(scene.docs, "secret", 1);
    scene.docs->setHiddenFlag(true);
    (void)secret;
    SpecialSystemItem* purgeable
        = DiagramTree::special(scene.tree.root, SpecialSystemItemType::Purgeable, 10);
    // The tree has to be finished after the last item is added and before the root is set. The
    // forced setRoot then lays out the rings with the new items.
    scene.tree.finish();
    scene.controller().setRoot(scene.tree.diagramRoot(), true, true);
    RadialCommands& commands = commandsOf(scene.controller());

    const auto movie = commands.getDragFileInfoByPoint(CommandScene::onMovie());
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->text, "/data/movie");
    EXPECT_TRUE(movie->removable);
    // The rectangle is centred on the point that was asked about: it starts 16 to the left and 1
    // above, and is 32 wide and 2 high.
    EXPECT_EQ(movie->rect, QRectF(CommandScene::onMovie() - QPointF(16, 1), QSizeF(32, 2)));

    // The root does give a drag record with its path, but one that is not marked removable.
    const auto root = commands.getDragFileInfoByPoint(CommandScene::onRoot());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text, "/data");
    EXPECT_FALSE(root->removable);

    // A folder that is hidden: its path behind a description, never to the Trash.
    const auto hidden = commands.getDragFileInfoByPoint(CommandScene::onDocs());
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->text, "Hidden item /data/Docs");
    EXPECT_FALSE(hidden->removable);

    // The sector's place depends on the sizes of all the items, so it is searched for instead of
    // being written down. The loop probes the circle of radius 185 in steps of a thousandth of a
    // turn and returns the first hit on the purgeable item.
    const SectorItem purgeableSector = [&] {
        for (double f = 0.0; f < 1.0; f += 0.001) {
            const SectorItem hit = scene.controller().getItemByPoint(PointerHarness::at(f, 185));
            if (hit.item().get() == purgeable)
                return hit;
        }
        return SectorItem();
    }();
    // An empty sector means the search found nothing. Stopping here keeps the next lines from
    // using its angle.
    ASSERT_FALSE(purgeableSector.isEmpty());
    const double middle = purgeableSector.skAngle() + 0.0005;
    const auto info = commands.getDragFileInfoByPoint(PointerHarness::at(middle, 185));
    ASSERT_TRUE(info);
    // A special item is dragged as its description, since it has no path of its own, and it can't
    // be removed.
    EXPECT_EQ(info->text, purgeable->getDesc());
    EXPECT_FALSE(info->removable);

    // While the root is being scanned the rings turn instead.
    scene.harness.treeController->processing = "/data";
    // The processing path equals the root's path, and so even an item that was draggable above now
    // gives no record.
    EXPECT_FALSE(commands.getDragFileInfoByPoint(CommandScene::onMovie()));
}

TEST(RadialCommands, DragCarriesThePressedItemAndReportsItsStartAndEnd)
{
    CommandScene scene;
    RadialView view;
    view.resize(800, 600);
    view.setController(scene.harness.controller);
    scene.controller().scene().setBounds(QRectF(0, 0, 800, 600));
    QByteArrayList dropped;
    // The starter stands in for a real drag, which would run its own event loop. It reads the
    // paths back from the mime data and reports a copy as the outcome.
    commandsOf(scene.controller()).setDragStarter([&](const QMimeData& data, const QPixmap&, QPointF) {
        // A missing data format becomes an empty list, so it shows up as a failed comparison below
        // and not as access to an empty optional.
        dropped
            = ItemPathsPasteboard::read(data, ItemPathsPasteboard::itemDataType).value_or(QByteArrayList());
        return Qt::CopyAction;
    });

    pointerOf(scene.controller()).LMouseDown(CommandScene::onMovie());
    // The pointer has reached the folder by the first drag step: the pressed item goes.
    EXPECT_TRUE(pointerOf(scene.controller()).LMouseDragged(CommandScene::onDocs()));
    EXPECT_EQ(dropped, QByteArrayList({ "/data/movie" }));
    // The collection is told exactly twice: true when the drag starts and false once the starter
    // has returned.
    EXPECT_EQ(scene.harness.collection->dragging, std::vector<bool>({ true, false }));
    // A press that turns into an item drag must not turn the rings as well.
    EXPECT_EQ(scene.controller().scene().rotationDegrees(), 90.0);
}

TEST(RadialCommands, ARemovalAtTheDragsEndTakesTheCapturedItem)
{
    CommandScene scene;
    RadialCommands& commands = commandsOf(scene.controller());
    const auto info = commands.getDragFileInfoByPoint(CommandScene::onMovie());
    ASSERT_TRUE(info);
    // The pointer is over the folder when the drag ends.
    scene.pointAt(CommandScene::onDocs());
    // The record made at the start decides what is removed. With the pointer now over the folder,
    // the recorded call still names /data/movie.
    commands.removeDraggedItem(*info);
    EXPECT_EQ(scene.actions->calls, QStringList({ "trash /data/movie" }));

    // The root disc never goes to the Trash, whatever the record says.
    scene.actions->calls.clear();
    auto root = commands.getDragFileInfoByPoint(CommandScene::onRoot());
    ASSERT_TRUE(root);
    // The flag is forced on so that the refusal can't come from it: removeDraggedItem has to
    // recognise the root by itself.
    root->removable = true;
    commands.removeDraggedItem(*root);
    EXPECT_TRUE(scene.actions->calls.isEmpty());
}

TEST(RadialCommands, CopyTakesThePointedItemOnlyWhileThePointerIsOverTheDiagram)
{
    CommandScene scene;
    RadialCommands& commands = commandsOf(scene.controller());
    // Nothing pointed, nothing selected: the root.
    EXPECT_EQ(commands.copyPaths(), QByteArrayList({ "/data" }));

    scene.pointAt(CommandScene::onMovie());
    EXPECT_EQ(commands.copyPaths(), QByteArrayList({ "/data/movie" }));
    // copy() puts the same path that copyPaths() returned on the clipboard, both as text and as
    // path data.
    commands.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "/data/movie");
    EXPECT_EQ(
        ItemPathsPasteboard::read(*QApplication::clipboard()->mimeData(), ItemPathsPasteboard::itemDataType),
        QByteArrayList({ "/data/movie" }));

    // The pointer left: the sector hovered before no longer counts.
    pointerOf(scene.controller()).mouseExited();
    // Without a pointed sector the choice falls back to the root, as at the start of the test, and
    // not to an empty list.
    EXPECT_EQ(commands.copyPaths(), QByteArrayList({ "/data" }));
}

TEST(RadialCommands, PathOfAnObject)
{
    CommandScene scene;
    SpecialSystemItem* purgeable
        = DiagramTree::special(scene.tree.root, SpecialSystemItemType::Purgeable, 10);
    const RadialCommands& commands = commandsOf(scene.controller());
    // These sectors are filled by hand and never laid out, so the path can depend only on the item
    // or the marker they carry.
    SectorItem special;
    special.setItem(purgeable->ref());
    EXPECT_EQ(commands.getFullPathForObject(special), "/data");
    SectorItem free;
    // A free-space sector has a marker but no item, and its path is that of the root.
    free.setMarker(SectorMarker::Free);
    EXPECT_EQ(commands.getFullPathForObject(free), "/data");
    SectorItem movie;
    movie.setItem(scene.movie->ref());
    EXPECT_EQ(commands.getFullPathForObject(movie), "/data/movie");
}

TEST(RadialCommands, MainMenuFileCommandsNeverActOnASectorHoveredEarlier)
{
    CommandScene scene;
    RadialController& controller = scene.controller();
    scene.pointAt(CommandScene::onMovie());
    // The command is shown to be enabled first, so that the refusals below can only come from the
    // pointer leaving.
    EXPECT_TRUE(commandsOf(controller).validateMenuCommand(DiagramMenuCommand::removeSelectedFile, nullptr));
    pointerOf(controller).mouseExited();
    // Each command is performed even though its validation failed. The call list must stay empty,
    // which means that performMenuCommand checks the target itself and doesn't rely on a disabled
    // menu entry.
    for (const DiagramMenuCommand command : { DiagramMenuCommand::removeSelectedFile,
             DiagramMenuCommand::moveToFolder, DiagramMenuCommand::copyToFolder }) {
        EXPECT_FALSE(commandsOf(controller).validateMenuCommand(command, nullptr));
        commandsOf(controller).performMenuCommand(command);
    }
    EXPECT_TRUE(scene.actions->calls.isEmpty());

    scene.pointAt(CommandScene::onMovie());
    commandsOf(controller).performMenuCommand(DiagramMenuCommand::removeSelectedFile);
    commandsOf(controller).performMenuCommand(DiagramMenuCommand::copyToFolder);
    EXPECT_EQ(scene.actions->calls, QStringList({ "trash /data/movie", "copyNow /data/movie" }));
}

TEST(RadialCommands, HiddenFileMayBeCopiedButNotRemovedOrMoved)
{
    CommandScene scene;
    // The flag changes after the scene is built and no root is set again, so validation has to
    // read it from the item itself.
    scene.movie->setHiddenFlag(true);
    RadialController& controller = scene.controller();
    scene.pointAt(CommandScene::onMovie());
    EXPECT_FALSE(commandsOf(controller).validateMenuCommand(DiagramMenuCommand::removeSelectedFile, nullptr));
    EXPECT_FALSE(commandsOf(controller).validateMenuCommand(DiagramMenuCommand::moveToFolder, nullptr));
    EXPECT_TRUE(commandsOf(controller).validateMenuCommand(DiagramMenuCommand::copyToFolder, nullptr));
}

TEST(RadialCommands, GoingUpNeedsARootWithAParent)
{
    CommandScene scene;
    RadialController& controller = scene.controller();
    EXPECT_FALSE(
        commandsOf(controller).validateMenuCommand(DiagramMenuCommand::moveUpToParentFolder, nullptr));
    controller.setRoot(RadialController::makeRoot(scene.docs), true, true);
    EXPECT_TRUE(
        commandsOf(controller).validateMenuCommand(DiagramMenuCommand::moveUpToParentFolder, nullptr));
    EXPECT_TRUE(commandsOf(controller).validateMenuCommand(DiagramMenuCommand::showDiskStructure, nullptr));
    // The root still has a parent here. It is the visible review in the collection that now blocks
    // going up.
    scene.harness.collection->reviewVisible = true;
    EXPECT_FALSE(
        commandsOf(controller).validateMenuCommand(DiagramMenuCommand::moveUpToParentFolder, nullptr));
}
