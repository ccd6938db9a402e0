/*
 * Tests the diagram's context menu: which entries are shown, enabled and how they read for the
 * item under the pointer, and what choosing them does. Most tests build a CommandScene, move the
 * pointer to a known point and ask the menu to update, then inspect or trigger its actions. The
 * effects show up in the scene's call list and favourites, in the harness's command record or in
 * the drill state. The menu holds on to the item it was opened on, so a later pointer move must
 * not change what a command acts on.
 */
#include "DiagramCommandFixtures.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/diagram/DiagramContextMenuController.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/texts/FileContextMenuControllerLocalizable.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Command = DiagramContextMenuController::Command;
using Localizable = FileContextMenuControllerLocalizable;

// What an entry shows once the menu has been built.
struct Entry {
    // Kept apart from enabled because an entry can be shown but greyed out, which several cases
    // below tell from one that is hidden.
    bool visible;
    bool enabled;
};

Entry entry(DiagramContextMenuController& menu, Command command)
{
    QAction* action = menu.actionFor(command);
    // A fatal assertion cannot be used in a function that returns a value, so a missing action is
    // noted as a failure here and reported as hidden and disabled instead of being dereferenced.
    EXPECT_NE(action, nullptr);
    return action ? Entry { action->isVisible(), action->isEnabled() } : Entry { false, false };
}

DiagramContextMenuController& openAt(CommandScene& scene, QPointF point)
{
    // The pointer has to move first, because the update settles the entries for the item pointed
    // at. The menu returned belongs to the scene's controller and must not be used after the scene
    // is gone.
    scene.pointAt(point);
    DiagramContextMenuController& menu = contextMenuOf(scene.controller()).menuController();
    menu.menuNeedsUpdate();
    return menu;
}

} // namespace

TEST(DiagramContextMenu, EntriesForWhatTheMenuOpensOn)
{
    struct Expect {
        Command command;
        bool visible;
        bool enabled;
    };
    struct Case {
        const char* name;
        // Runs once the scene is built and before the menu updates; it is empty where the plain
        // scene will do.
        std::function<void(CommandScene&)> prepare;
        QPointF point;
        // Lists just the entries that matter to the case, so an entry not named here is not
        // checked.
        std::vector<Expect> expected;
    };
    // In the first two cases a sector offers going into the folder and the root disc offers going
    // to the parent, greyed because /data is the top. While /data itself is scanned, the entries
    // that look at an item stay enabled, but selecting, entering and copying do not. With
    // /elsewhere being scanned, removing and copying are still blocked, while selecting is allowed
    // again. A hidden file can be copied but not moved or removed.
    const std::vector<Case> cases = {
        { "a folder inside the root", {}, CommandScene::onDocs(),
            { { Command::goToFolder, true, true }, { Command::goToParentFolder, false, false },
                { Command::selectDeselect, true, true }, { Command::quickRemove, true, true },
                { Command::addToFavorite, true, true }, { Command::freeUpPurgeableSpace, false, false } } },
        { "the root disc of a top folder", {}, CommandScene::onRoot(),
            { { Command::goToFolder, false, false }, { Command::goToParentFolder, true, false },
                { Command::goToRootFolder, true, false }, { Command::selectDeselect, true, false },
                { Command::quickRemove, true, false }, { Command::addToFavorite, true, false } } },
        { "the selected volume being scanned",
            [](CommandScene& scene) { scene.harness.treeController->processing = "/data"; },
            CommandScene::onDocs(),
            { { Command::showInFinder, true, true }, { Command::getInformation, true, true },
                { Command::quickLook, true, true }, { Command::selectDeselect, true, false },
                { Command::goToFolder, true, false }, { Command::copyToFolder, true, false } } },
        { "another path being scanned",
            [](CommandScene& scene) { scene.harness.treeController->processing = "/elsewhere"; },
            CommandScene::onMovie(),
            { { Command::quickRemove, true, false }, { Command::copyToFolder, true, false },
                { Command::selectDeselect, true, true } } },
        { "a hidden file", [](CommandScene& scene) { scene.movie->setHiddenFlag(true); },
            CommandScene::onMovie(),
            { { Command::copyToFolder, true, true }, { Command::quickRemove, true, false },
                { Command::moveToFolder, true, false }, { Command::goToFolder, true, false },
                { Command::addToFavorite, true, false } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, because prepare changes flags and the scanned path, which
        // would otherwise carry over.
        CommandScene scene;
        // Calling an empty std::function throws, so cases without a preparation are skipped here.
        if (c.prepare)
            c.prepare(scene);
        DiagramContextMenuController& menu = openAt(scene, c.point);
        for (const Expect& expect : c.expected) {
            SCOPED_TRACE(int(expect.command));
            const Entry shown = entry(menu, expect.command);
            EXPECT_EQ(shown.visible, expect.visible);
            EXPECT_EQ(shown.enabled, expect.enabled);
        }
    }
}

TEST(DiagramContextMenu, PurgeableSectorShowsItsEntryAndHidesSelect)
{
    CommandScene scene;
    SpecialSystemItem* purgeable
        = DiagramTree::special(scene.tree.root, SpecialSystemItemType::Purgeable, 200);
    // The scene had already finished its tree and set its root, so both are done again to bring in
    // the new sector.
    scene.tree.finish();
    scene.controller().setRoot(scene.tree.diagramRoot(), true, true);
    QPointF on;
    // The place of the new sector depends on the layout, so the ring is probed in steps of 0.005
    // of a turn, 200 points in all, until one hits it.
    for (double f = 0.0; f < 1.0; f += 0.005) {
        if (scene.controller().getItemByPoint(PointerHarness::at(f, 185)).item().get() == purgeable) {
            on = PointerHarness::at(f, 185);
            break;
        }
    }
    // A default point is null, so this stops the test when no probe found the sector.
    ASSERT_FALSE(on.isNull());
    DiagramContextMenuController& menu = openAt(scene, on);
    EXPECT_TRUE(entry(menu, Command::freeUpPurgeableSpace).visible);
    EXPECT_TRUE(entry(menu, Command::freeUpPurgeableSpace).enabled);
    EXPECT_FALSE(entry(menu, Command::selectDeselect).visible);
}

TEST(DiagramContextMenu, VolumeRootDiscCannotBecomeAFavourite)
{
    CommandScene scene;
    DiagramTree volume("/mnt/disk", 10000, 4000);
    FolderSystemItem* music = DiagramTree::folder(volume.root, "Music");
    DiagramTree::file(music, "song", 3000);
    volume.finish();
    // Replaces the scene's own folder with the volume as the root, so the centre disc now stands
    // for /mnt/disk.
    scene.controller().setRoot(volume.diagramRoot(), true, true);
    DiagramContextMenuController& menu = openAt(scene, CommandScene::onRoot());
    EXPECT_FALSE(entry(menu, Command::addToFavorite).enabled);
    EXPECT_FALSE(entry(menu, Command::selectDeselect).enabled);
    EXPECT_FALSE(entry(menu, Command::goToParentFolder).enabled);
    // The entry is shown but disabled, since the volume is the top of its tree, whereas going into
    // a folder is hidden on the disc.
    EXPECT_TRUE(entry(menu, Command::goToParentFolder).visible);
    EXPECT_FALSE(entry(menu, Command::goToFolder).visible);
}

TEST(DiagramContextMenu, FavouriteFolderReadsRemoveAndIsRemoved)
{
    CommandScene scene;
    // Has to come before the menu opens, because the title is read right after that update.
    scene.favorites->paths.insert("/data/Docs");
    DiagramContextMenuController& menu = openAt(scene, CommandScene::onDocs());
    // One command both adds and removes; its title tells which of the two it will do.
    EXPECT_EQ(menu.actionFor(Command::addToFavorite)->text(), Localizable::removeFromFavoriteMenuItemTitle());
    menu.actionFor(Command::addToFavorite)->trigger();
    EXPECT_TRUE(scene.favorites->paths.empty());
}

TEST(DiagramContextMenu, CommandsActOnTheItemTheMenuOpenedOn)
{
    CommandScene scene;
    DiagramContextMenuController& menu = openAt(scene, CommandScene::onDocs());
    // The pointer moves on before a command is chosen.
    scene.pointAt(CommandScene::onMovie());
    // Selecting reaches the list through the scene's collection, as "add", while the next three go
    // through the collection actions. The shared list shows their order as well as their target.
    menu.actionFor(Command::selectDeselect)->trigger();
    menu.actionFor(Command::quickRemove)->trigger();
    menu.actionFor(Command::moveToFolder)->trigger();
    menu.actionFor(Command::copyToFolder)->trigger();
    EXPECT_EQ(scene.actions->calls,
        QStringList({ "add /data/Docs", "remove /data/Docs", "move /data/Docs", "copy /data/Docs" }));
    menu.actionFor(Command::showInFinder)->trigger();
    // Showing an item goes to the harness's command record and not to the call list, so it is
    // looked up there.
    ASSERT_EQ(scene.harness.commands->items.size(), 1u);
    EXPECT_EQ(scene.harness.commands->items.front().item().get(), scene.docs);
    menu.actionFor(Command::goToFolder)->trigger();
    // The drill is still running at this point, and its state names the folder being entered,
    // which must be Docs although the pointer is on movie.
    ASSERT_TRUE(drillOf(scene.controller()).isDrillAnimating());
    EXPECT_EQ(drillOf(scene.controller()).state().m_drillingRoot.get(), scene.docs);
}

TEST(DiagramContextMenu, CollectedItemIsReleased)
{
    CommandScene scene;
    // Marked before the menu opens, so that the update picks the title for deselecting.
    scene.movie->setCollected(true);
    DiagramContextMenuController& menu = openAt(scene, CommandScene::onMovie());
    EXPECT_EQ(menu.actionFor(Command::selectDeselect)->text(), Localizable::deselectMenuItemTitle());
    menu.actionFor(Command::selectDeselect)->trigger();
    // The same command that adds an item releases it once it is collected.
    EXPECT_EQ(scene.actions->calls, QStringList({ "release /data/movie" }));
}

TEST(DiagramContextMenu, FreeSpaceAndEmptyPlacesActOnTheRoot)
{
    CommandScene scene;
    // Outside the rings: no item.
    DiagramContextMenuController& menu = openAt(scene, QPointF(5, 5));
    menu.actionFor(Command::getInformation)->trigger();
    ASSERT_EQ(scene.harness.commands->items.size(), 1u);
    // With no item under the pointer the command falls back to the root folder.
    EXPECT_EQ(scene.harness.commands->items.front().item().get(), scene.tree.root);
}

TEST(DiagramContextMenu, GoingUpDrillsOutToTheParentOrTheTop)
{
    CommandScene scene;
    // Docs becomes the root, so unlike in the cases with /data there is a parent to go up to.
    scene.controller().setRoot(RadialController::makeRoot(scene.docs), true, true);
    DiagramContextMenuController& menu = openAt(scene, CommandScene::onRoot());
    EXPECT_TRUE(entry(menu, Command::goToParentFolder).enabled);
    menu.actionFor(Command::goToParentFolder)->trigger();
    EXPECT_TRUE(drillOf(scene.controller()).isDrillAnimating());
}

TEST(DiagramContextMenu, RightClickOnTheViewOpensTheMenuForTheClickedSector)
{
    CommandScene scene;
    RadialView view;
    view.resize(800, 600);
    view.setController(scene.harness.controller);
    // The bounds match the size of the view, so the scene's points, with the centre at (400, 300),
    // fall on the same sectors for an event sent to the view.
    scene.controller().scene().setBounds(QRectF(0, 0, 800, 600));
    QMenu* menu = contextMenuOf(scene.controller()).menuController().menu();
    // The pointer is not moved beforehand, so the position in this event alone has to select the
    // item.
    QContextMenuEvent event(QContextMenuEvent::Mouse, CommandScene::onMovie().toPoint(),
        view.mapToGlobal(CommandScene::onMovie().toPoint()));
    QApplication::sendEvent(&view, &event);
    // The menu is still open after sendEvent() returns, so opening it must not block until it is
    // closed.
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(contextMenuOf(scene.controller()).menuController().currentPointedItem().get(), scene.movie);
    // Closes the popup so that it does not stay open after the test.
    menu->hide();
}
