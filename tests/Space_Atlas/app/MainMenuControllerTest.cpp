/*
 * Drives the main menu without a main window: items are looked up by MainMenuController::Item,
 * validated, triggered, and their effects read from counters or fakes. Commands reach their goal
 * in two ways, through the callbacks in Targets or through MainMenuDelegate lists with the
 * collection as fallback. An item whose target is not set must validate as disabled. The tests
 * call awakeFromNib before they ask for menus or actions, and Targets is filled before the
 * controller takes it over by move.
 */
#include "Space_Atlas/app/MainMenuController.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/promotion/AboutWindowPresenter.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/texts/MainMenuControllerLocalizable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

using Item = MainMenuController::Item;

// A list that records what it was asked to perform.
struct FakeList {
    // One answer for all actions: the tests vary who is capable, not which command is asked for.
    bool can = false;
    std::vector<MainMenuAction> performed;

    // The callbacks hold a pointer to this list, so it must neither move nor die while the menu
    // may still call them.
    MainMenuDelegate delegate()
    {
        MainMenuDelegate delegate;
        delegate.canPerformMainMenuAction = [this](MainMenuAction, QAction*) { return can; };
        delegate.performMainMenuAction = [this](MainMenuAction action) { performed.push_back(action); };
        return delegate;
    }
};

// A menu with just the quit, preferences and segment targets set. The checks for items that are
// not wired rely on the other targets staying empty. The callbacks capture `this`, so a scene must
// not be copied or moved.
struct MenuScene {
    std::shared_ptr<RadialController> diagram = std::make_shared<RadialController>();
    int quits = 0;
    int preferences = 0;
    int segment = 0;
    // Declared last, so it is destroyed before the counters its callbacks write to.
    std::unique_ptr<MainMenuController> menu;

    MenuScene()
    {
        MainMenuController::Targets targets;
        targets.quit = [this] { ++quits; };
        targets.showPreferences = [this] { ++preferences; };
        targets.selectedSegment = [this] { return segment; };
        // Writes the same number that selectedSegment reads, so a triggered switch shows up at the
        // next validation.
        targets.selectSegment = [this](int value) { segment = value; };
        menu = std::make_unique<MainMenuController>(diagram, std::move(targets));
        menu->awakeFromNib();
    }
};

} // namespace

TEST(MainMenuController, MenusAndTitles)
{
    MenuScene scene;
    QStringList menus;
    // The order of the menu bar counts too, since the titles are gathered in sequence and compared
    // as a list.
    for (QAction* action : scene.menu->mainMenu()->actions())
        menus << action->text();
    EXPECT_EQ(menus,
        QStringList({ "File", "Edit", "View", "Go", MainMenuControllerLocalizable::selected(), "Help" }));
    EXPECT_EQ(scene.menu->action(Item::quit)->text(), "Quit " + PromoManager::getAppName());
    EXPECT_EQ(
        scene.menu->action(Item::showPreferences)->text(), MainMenuControllerLocalizable::preferences());
    EXPECT_EQ(scene.menu->action(Item::toFolderCopy)->text(), MainMenuControllerLocalizable::copyToFolder());
    EXPECT_EQ(scene.menu->action(Item::quit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(scene.menu->action(Item::copy)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

TEST(MainMenuController, RoutedFileCommandsGoToEveryCapableListElseTheCollection)
{
    // The three booleans say who can perform the command; the counts say how often each must have
    // been asked to.
    struct Case {
        const char* name;
        bool first;
        bool second;
        bool collection;
        std::size_t firstCount;
        std::size_t secondCount;
        std::size_t collectionCount;
        bool enabled;
    };
    // The collection is capable in the first two rows and still gets nothing, because one capable
    // list is enough to keep the command from it. It is used only when both lists decline.
    const Case cases[] = {
        { "the first capable list", true, false, true, 1, 0, 0, true },
        { "both perform", true, true, true, 1, 1, 0, true },
        { "else the collection", false, false, true, 0, 0, 1, true },
        { "nobody", false, false, false, 0, 0, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each row, as registered delegates would otherwise add up from row to
        // row.
        MenuScene scene;
        FakeList first { c.first, {} };
        FakeList second { c.second, {} };
        FakeList collection { c.collection, {} };
        scene.menu->addDelegateToArray(first.delegate());
        scene.menu->addDelegateToArray(second.delegate());
        scene.menu->setCollection(collection.delegate());
        QAction* reveal = scene.menu->action(Item::fileShowInFinder);
        // Enabled exactly when at least one of the three can act; asked before triggering, so the
        // answer does not depend on the command having run.
        EXPECT_EQ(scene.menu->validateMenuItem(reveal), c.enabled);
        scene.menu->trigger(Item::fileShowInFinder);
        EXPECT_EQ(first.performed.size(), c.firstCount);
        EXPECT_EQ(second.performed.size(), c.secondCount);
        EXPECT_EQ(collection.performed.size(), c.collectionCount);
    }
    // An empty registration is ignored.
    MenuScene scene;
    scene.menu->addDelegateToArray(MainMenuDelegate {});
    EXPECT_FALSE(scene.menu->validateMenuItem(scene.menu->action(Item::fileGetInfo)));
}

TEST(MainMenuController, QuitAndPreferencesRunWhatever)
{
    MenuScene scene;
    // Triggers the QAction itself, so the connection from the action to the command is covered,
    // which scene.menu->trigger() would not show.
    scene.menu->action(Item::quit)->trigger();
    scene.menu->action(Item::showPreferences)->trigger();
    EXPECT_EQ(scene.quits, 1);
    EXPECT_EQ(scene.preferences, 1);
    // Not wired: disabled, and a key does nothing.
    EXPECT_FALSE(scene.menu->validateMenuItem(scene.menu->action(Item::scan)));
    EXPECT_FALSE(scene.menu->validateMenuItem(scene.menu->action(Item::deselectAll)));
    EXPECT_FALSE(scene.menu->validateMenuItem(nullptr));
}

TEST(MainMenuController, OpeningAMenuValidatesItsItemsAndClosingLetsKeysThrough)
{
    MenuScene scene;
    QMenu* edit = scene.menu->menuOf(Item::copy);
    QAction* copy = scene.menu->action(Item::copy);
    // No diagram root: nothing to copy.
    QMetaObject::invokeMethod(edit, "aboutToShow");
    // The signal is invoked by name, without popping up the menu. Receivers in the same thread run
    // before invokeMethod returns, so the state can be read at once.
    EXPECT_FALSE(copy->isEnabled());
    QMetaObject::invokeMethod(edit, "aboutToHide");
    // Qt ignores the shortcut of a disabled action. If the item stayed disabled after the menu
    // closed, Ctrl+C would remain dead even once there was something to copy.
    EXPECT_TRUE(copy->isEnabled());
    // The key reaches the command, which checks again and does nothing.
    QApplication::clipboard()->setText("before");
    // A disabled action would swallow this call; since it was just seen enabled, the unchanged
    // clipboard proves that the command makes its own check.
    copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
}

TEST(MainMenuController, CopyPutsTheDiagramsItemOnTheClipboard)
{
    MenuScene scene;
    // The item is made in this tree's arena and used through a raw pointer, so the tree has to
    // stay alive while the diagram shows the item.
    const auto tree = FileSystemTree::create();
    FolderSystemItem* root = FolderSystemItem::initWithPathSizeNoParent(
        tree->mainArena(), "/data", nullptr, 0, false, 0, false, false);
    scene.diagram->setRoot(RadialController::makeRoot(root), true, true);
    // Removes text left by an earlier test, which could otherwise be taken for the result.
    QApplication::clipboard()->clear();
    scene.menu->action(Item::copy)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "/data");
}

TEST(MainMenuController, ListSwitchItemsShowTheSelectedSegment)
{
    MenuScene scene;
    QAction* outline = scene.menu->action(Item::foldersOutline);
    QAction* biggest = scene.menu->action(Item::biggestFiles);
    // Segment 0 stands for the outline and 1 for the biggest files. The check marks are brought up
    // to date by validation, hence the second validateAll after the switch.
    scene.menu->validateAll();
    EXPECT_TRUE(outline->isChecked());
    EXPECT_FALSE(biggest->isChecked());
    biggest->trigger();
    EXPECT_EQ(scene.segment, 1);
    scene.menu->validateAll();
    EXPECT_TRUE(biggest->isChecked());
    EXPECT_FALSE(outline->isChecked());
}

TEST(MainMenuController, TheAboutItemOpensTheOneAboutWindow)
{
    std::shared_ptr<RadialController> diagram = std::make_shared<RadialController>();
    MainMenuController::Targets targets;
    targets.showAbout = [] { AboutWindowPresenter::shared().showWindow(); };
    MainMenuController menu(diagram, std::move(targets));
    menu.awakeFromNib();
    QAction* about = menu.action(Item::about);
    ASSERT_TRUE(about);
    EXPECT_EQ(about->text(), "About " + PromoManager::getAppName());
    EXPECT_EQ(menu.menuOf(Item::about), menu.menuOf(Item::help));
    EXPECT_TRUE(menu.validateMenuItem(about));

    // Counts by title among the visible top-level windows, so a second About window would be found
    // even if the presenter did not know of it.
    const auto aboutWindows = [] {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += widget->isVisible() && widget->windowTitle() == "About " + PromoManager::getAppName();
        return count;
    };
    about->trigger();
    VLAboutWC* first = AboutWindowPresenter::shared().vc();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->window()->isVisible());
    about->trigger();
    EXPECT_EQ(AboutWindowPresenter::shared().vc(), first);
    EXPECT_EQ(aboutWindows(), 1);
    // The presenter is shared by the whole process, so its window would otherwise stay open for
    // the tests that follow.
    first->closeWindow();

    // Not wired: disabled.
    MenuScene scene;
    EXPECT_FALSE(scene.menu->validateMenuItem(scene.menu->action(Item::about)));
}

TEST(MainMenuController, TheNewsAndToolsItemsOpenTheirWindowsAndFlipTheNewsSetting)
{
    std::shared_ptr<RadialController> diagram = std::make_shared<RadialController>();
    int opened = 0;
    int toolsShown = 0;
    bool show = true;
    MainMenuController::Targets targets;
    // The callbacks refer to the local variables above, which are declared before the menu and so
    // outlive it.
    targets.openNews = [&] { ++opened; };
    targets.showOptimizationTools = [&] { ++toolsShown; };
    targets.isNeedShowNewsAutomatically = [&] { return show; };
    targets.setIsNeedShowNewsAutomatically = [&](bool value) { show = value; };
    MainMenuController menu(diagram, std::move(targets));
    menu.awakeFromNib();
    QAction* news = menu.action(Item::news);
    QAction* toggle = menu.action(Item::showNewsAutomatically);
    ASSERT_TRUE(news && toggle);
    EXPECT_EQ(menu.menuOf(Item::news), menu.menuOf(Item::help));
    EXPECT_EQ(toggle->text(), MainMenuControllerLocalizable::showNewsAutomatically());

    // Opening the Help menu reads the setting again through its getter; the check mark is compared
    // only after such an opening.
    QMetaObject::invokeMethod(menu.menuOf(Item::news), "aboutToShow");
    EXPECT_TRUE(toggle->isChecked()) << "on until the user turns it off";
    // The setter receives the opposite of the current setting: true becomes false here, and the
    // second trigger below turns it back.
    toggle->trigger();
    EXPECT_FALSE(show);
    QMetaObject::invokeMethod(menu.menuOf(Item::news), "aboutToShow");
    EXPECT_FALSE(toggle->isChecked());
    toggle->trigger();
    EXPECT_TRUE(show);
    news->trigger();
    EXPECT_EQ(opened, 1);
    // The tools catalogue has the help-desk button's name.
    QAction* tools = menu.action(Item::tools);
    ASSERT_TRUE(tools);
    EXPECT_EQ(menu.menuOf(Item::tools), menu.menuOf(Item::help));
    EXPECT_EQ(tools->text(), "Help Desk");
    tools->trigger();
    EXPECT_EQ(toolsShown, 1);
    // Still 1 from the news item: the tools item must not open the news as well.
    EXPECT_EQ(opened, 1);

    MenuScene scene;
    EXPECT_FALSE(scene.menu->validateMenuItem(scene.menu->action(Item::showNewsAutomatically)));
    EXPECT_FALSE(scene.menu->validateMenuItem(scene.menu->action(Item::news)));
    EXPECT_FALSE(scene.menu->validateMenuItem(scene.menu->action(Item::tools)));
}
