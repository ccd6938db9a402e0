/*
 * Checks the controller behind the list of biggest files: how a running walk fills the list, how
 * the table reloads and keeps its selection, and how keys, drags, checkboxes and menus reach the
 * collection and the diagram. The fixture puts a real controller in a shown window over a tree
 * built in code. A test adds files, shows a folder or offers files as a walk would, then reads the
 * pane or the recorders. Queued work happens only when runDue is called, so tests run the queue
 * before they check its effects.
 */
#include "BrowserTreeFixture.h"
#include "support/FakeScheduler.h"

#include "Space_Atlas/browser/BiggestFilesContextMenu.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/BiggestFilesList.h"
#include "Space_Atlas/browser/BiggestFilesPane.h"
#include "Space_Atlas/browser/BiggestFilesTableAdapter.h"
#include "Space_Atlas/browser/BiggestTableView.h"
#include "Space_Atlas/browser/FileCellDelegate.h"
#include "Space_Atlas/browser/FileCellView.h"
#include "Space_Atlas/browser/FileContextMenuController.h"
#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/browser/ListProxyControllerListener.h"
#include "Space_Atlas/browser/ListProxyOutline.h"
#include "Space_Atlas/browser/ListsCollectionActions.h"
#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/scan/BiggestFilesCapacity.h"
#include "Space_Atlas/scan/ItemPathsPasteboard.h"
#include "Space_Atlas/scan/ScanningStateObserver.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Keeps one inner vector per call, so a test can tell the number of calls from the number of
// items: a quick remove of two files gives trashed.size() 1 and trashed[0].size() 2.
class RecordingCollection : public ListsCollectionActions {
public:
    void addItemsToCollection(const std::vector<ItemRef>& items) override { added.push_back(items); }
    void removeFromCollectionItems(const std::vector<ItemRef>& items) override { removed.push_back(items); }
    void doDeleteItemsToTrash(const std::vector<ItemRef>& items) override { trashed.push_back(items); }
    void doMoveFilesFromArray(const std::vector<ItemRef>& items) override { moved.push_back(items); }
    void doCopyFilesToFolderForItems(const std::vector<ItemRef>& items) override { copied.push_back(items); }
    void setIsDragging(bool dragging) override { draggingStates.push_back(dragging); }

    std::vector<std::vector<ItemRef>> added, removed, trashed, moved, copied;
    std::vector<bool> draggingStates;
};

class RecordingDiagram : public ListsDiagram {
public:
    void selectItems(const std::vector<ItemRef>& items) override { selections.push_back(items); }
    void setHiliteOnRadial(const ItemRef& item) override { hilites.push_back(item); }
    void openQuickLookInFinder(const ItemRef& item, const QByteArray&) override { quickLooks.push_back(item); }
    bool isSelectedScanningRoot() const override { return scanningRootShown; }
    void moveFocusToMenu() override { ++focusMoves; }
    void openFileItemsInFinder(const QByteArrayList&) override { }
    void openItemInfoInFinder(const QByteArrayList&) override { }
    void startDrillInAnimation(FolderSystemItem*) override { }
    void openQuickLookInFinderIfVisible(const ItemRef& item) override { followedQuickLooks.push_back(item); }
    void startScanFolder(const QByteArray&) override { }

    std::vector<std::vector<ItemRef>> selections;
    std::vector<ItemRef> followedQuickLooks;
    std::vector<ItemRef> hilites;
    std::vector<ItemRef> quickLooks;
    bool scanningRootShown = false;
    int focusMoves = 0;
};

// A null item becomes a visible placeholder, so a stray null fails the comparison with a readable
// name instead of being dereferenced.
std::vector<QString> names(const std::vector<ItemRef>& items)
{
    std::vector<QString> result;
    for (const ItemRef& item : items)
        result.push_back(item ? item->name() : QStringLiteral("<null>"));
    return result;
}

// The list installed in a window, with a fake main queue, a recording collection and
// diagram, over a tree built in code.
class BiggestFilesControllerTest : public ::testing::Test {
protected:
    // Lets Qt deliver the show events before a test starts, because checks such as
    // emptyLabel()->isVisible() are false in a window that is not shown. The counter is connected
    // to modelReset last, so resets during this set-up are not counted.
    BiggestFilesControllerTest()
    {
        controller->setDoCollectionController(collection);
        controller->setListsDiagram(diagram);
        controller->setScanningState(scanning);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(pane.view());
        window.resize(420, 600);
        window.show();
        QApplication::processEvents();
        QObject::connect(pane.tableView()->model(), &QAbstractItemModel::modelReset, [this] { ++reloads; });
    }

    // Members are destroyed in reverse order, so without this the collection, diagram and scanning
    // pointers, declared after the controller, would be released while it is still held here. The
    // references list, pane and contextMenu lead into the controller and must not be used
    // afterwards.
    ~BiggestFilesControllerTest() override { controller.reset(); }

    FileSystemItem* file(QByteArrayView name, std::int64_t size, bool hidden = false)
    {
        return BrowserTree::file(tree.root, name, size, hidden);
    }

    // Gives an empty vector both when no list is shown and when the list has no files; use
    // displayFiles() where the difference matters.
    std::vector<QString> shown() const
    {
        const BiggestFilesArray* files = list.displayFiles();
        return files ? names(*files) : std::vector<QString>();
    }

    // A walk of the root that has linked `count` files so far.
    void startWalk()
    {
        // The walk is started before the root is shown, so that the list on display is the one the
        // walk fills.
        list.InitScanning(std::static_pointer_cast<FolderSystemItem>(tree.root->ref()));
        controller->updateWithItem(tree.root);
    }

    // Plays the walk's part: a file below the threshold is dropped without asking the list, while
    // one of equal size is left to the list to judge. With a threshold of 500, a size of 499 stops
    // here and 500 goes on to tryAddtoScanArray.
    bool offer(FileSystemItem* item)
    {
        if (item->gettotalsize() < list.getThresholdforScan())
            return false;
        return list.tryAddtoScanArray(item, list.getThresholdforScan(), false);
    }

    BrowserTree tree;
    FakeScheduler queue;
    QWidget window;
    std::shared_ptr<BiggestFilesController> controller = std::make_shared<BiggestFilesController>(&queue);
    // These references are bound from the controller, so they must stay below its declaration:
    // members are initialised in the order they are declared.
    BiggestFilesList& list = *controller->list();
    BiggestFilesPane& pane = controller->pane();
    BiggestFilesContextMenu& contextMenu = controller->contextMenu();
    std::shared_ptr<RecordingCollection> collection = std::make_shared<RecordingCollection>();
    std::shared_ptr<RecordingDiagram> diagram = std::make_shared<RecordingDiagram>();
    std::shared_ptr<ScanningStateObserver> scanning = std::make_shared<ScanningStateObserver>();
    int reloads = 0;
};

// The cut-off can be followed by hand: 99 files of sizes 1,000 to 1,098 and same-a with 500 fill
// the list. twin-1 then pushes out same-a, and twin-2 pushes out f0 with its 1,000, which leaves
// f1 last and the threshold at 1,001.
TEST_F(BiggestFilesControllerTest, TheWalkFeedsOneListOfAtMostAHundredBiggestFirstInArrivalOrderForEqualSizes)
{
    startWalk();
    EXPECT_TRUE(list.isDisplayScanning());
    // Below the capacity every offer passes: the threshold is 0.
    for (int index = 0; index < int(maxBiggestFiles) - 1; ++index) {
        // Holds even with 98 files listed: a part-filled list takes files of any size, so the
        // threshold must not rise before the list is full.
        EXPECT_EQ(list.getThresholdforScan(), 0);
        offer(file(QByteArray("f") + QByteArray::number(index), 1'000 + index));
    }
    EXPECT_EQ(list.getThresholdforScan(), 0);
    FileSystemItem* first = file("same-a", 500);
    ASSERT_TRUE(offer(first));
    ASSERT_EQ(list.displayFiles()->size(), maxBiggestFiles);
    // Full: the threshold is the last entry's size.
    EXPECT_EQ(list.getThresholdforScan(), 500);

    // An equal-size file would land 101st: it is not inserted.
    EXPECT_FALSE(offer(file("same-b", 500)));
    EXPECT_EQ(shown().back(), QStringLiteral("same-a"));
    EXPECT_EQ(list.displayFiles()->size(), maxBiggestFiles);

    // A bigger one goes in and pushes the last out; equal sizes keep their arrival order.
    ASSERT_TRUE(offer(file("twin-1", 50'000)));
    ASSERT_TRUE(offer(file("twin-2", 50'000)));
    EXPECT_EQ(shown()[0], QStringLiteral("twin-1"));
    EXPECT_EQ(shown()[1], QStringLiteral("twin-2"));
    EXPECT_EQ(list.displayFiles()->size(), maxBiggestFiles);
    EXPECT_EQ(list.getThresholdforScan(), 1'001);
}

TEST_F(BiggestFilesControllerTest, TheWalksOwnListHasItsCheckboxesDisabled)
{
    startWalk();
    offer(file("a", 10));
    list.tryUpdateTableByScanning();
    queue.runDue();
    // With a single file listed, the row painted last has to be that file's, so the delegate's
    // cell can be read after a paint.
    auto& cells = static_cast<FileCellDelegate&>(*pane.tableView()->itemDelegate());
    // grab() renders the table at once and so runs the delegate; without it the cell might still
    // hold an earlier state.
    pane.tableView()->grab();
    EXPECT_EQ(cells.cell().name(), QStringLiteral("a"));
    EXPECT_FALSE(cells.cell().isCheckboxEnabled());

    list.StopScanning();
    controller->updateWithItem(tree.root);
    pane.tableView()->grab();
    EXPECT_TRUE(cells.cell().isCheckboxEnabled());
}

// Every offer is followed by a request for a refresh, yet the requests are merged: twenty of them
// leave the model alone until the queue runs, and then reset it once with all 20 rows in place.
TEST_F(BiggestFilesControllerTest, ManyOffersInOneTurnMakeOneReloadAndNoneWhileAnotherItemIsShown)
{
    startWalk();
    queue.runDue();
    reloads = 0;
    for (int index = 0; index < 20; ++index) {
        offer(file(QByteArray("f") + QByteArray::number(index), 1'000 + index));
        list.tryUpdateTableByScanning();
    }
    EXPECT_EQ(reloads, 0);
    queue.runDue();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(pane.tableView()->model()->rowCount(), 20);

    // Another folder is shown: the walk's offers reload nothing.
    FolderSystemItem* other = BrowserTree::folder(tree.root, "other");
    BrowserTree::file(other, "inside.bin", 10);
    controller->updateWithItem(other);
    // Showing the other folder may reset the model by itself, so the counter starts again here and
    // would catch only the walk's refresh.
    reloads = 0;
    offer(file("late", 99'999));
    list.tryUpdateTableByScanning();
    queue.runDue();
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(shown(), std::vector<QString> { QStringLiteral("inside.bin") });
}

// During a walk the selection follows the file and not the row. The list starts as f99 down to f0;
// big-1 and big-2 go in on top and push out f0 and f1, so f99 moves from row 0 to row 2 and f2 is
// last. big-3 then pushes out f2, and the selection is cleared instead of moving to a neighbour.
TEST_F(BiggestFilesControllerTest, TheSelectedFileStaysSelectedAcrossWalkRefreshesUntilItDropsOut)
{
    startWalk();
    for (int index = 0; index < int(maxBiggestFiles); ++index)
        offer(file(QByteArray("f") + QByteArray::number(index), 1'000 + index));
    list.tryUpdateTableByScanning();
    queue.runDue();
    // The biggest so far, f99, at row 0.
    pane.selectRows({ 0 });
    const ItemRef chosen = list.itemAt(0);
    ASSERT_EQ(chosen->name(), QStringLiteral("f99"));

    // Bigger files arrive above it: it moves down and stays selected.
    offer(file("big-1", 10'000));
    offer(file("big-2", 20'000));
    list.tryUpdateTableByScanning();
    queue.runDue();
    ASSERT_EQ(pane.selectedRows(), QList<int> { 2 });
    EXPECT_EQ(list.itemAt(2), chosen);

    // The smallest selected; then it drops out of the list: nothing is selected.
    pane.selectRows({ int(maxBiggestFiles) - 1 });
    offer(file("big-3", 30'000));
    list.tryUpdateTableByScanning();
    queue.runDue();
    EXPECT_TRUE(pane.selectedRows().isEmpty());
}

// Outside a walk the selection is kept by row number, so it can end up on other files. With f4 to
// f0 in rows 0 to 4, rows 1 and 3 are f3 and f1; once newcomer takes row 0, the same rows hold f4
// and f2.
TEST_F(BiggestFilesControllerTest, AReloadKeepsTheSavedRowsThatStillExistElseSelectsTheLastRow)
{
    for (int index = 0; index < 5; ++index)
        file(QByteArray("f") + QByteArray::number(index), 100 * (index + 1));
    controller->updateWithItem(tree.root);
    ASSERT_EQ(pane.tableView()->model()->rowCount(), 5);

    pane.selectRows({ 1, 3 });
    controller->reloadTableWithSaveSelection(true);
    EXPECT_EQ(pane.selectedRows(), (QList<int> { 1, 3 }));

    // The same root again, after the walk: the list is rebuilt from the tree, the rows kept.
    file("newcomer", 10'000);
    controller->updateWithItem(tree.root);
    EXPECT_EQ(shown().front(), QStringLiteral("newcomer"));
    EXPECT_EQ(pane.selectedRows(), (QList<int> { 1, 3 }));

    // Saved rows beyond the list: the last row.
    pane.selectRows({ 5 });
    FolderSystemItem* small = BrowserTree::folder(tree.root, "small");
    BrowserTree::file(small, "a", 1);
    BrowserTree::file(small, "b", 2);
    controller->updateWithItem(small);
    // An empty selection stays empty across a reload: the fall-back to the last row is for saved
    // rows that no longer exist, not for having saved none.
    pane.selectRows({});
    controller->reloadTableWithSaveSelection(true);
    EXPECT_TRUE(pane.selectedRows().isEmpty());
    controller->updateWithItem(tree.root);
    pane.selectRows({ 5 });
    controller->updateWithItem(small);
    EXPECT_TRUE(pane.selectedRows().isEmpty()) << "another root drops the selection";
    pane.selectRows({ 1 });
    BrowserTree::folder(small, "gone");
    controller->reloadTableWithSaveSelection(true);
    EXPECT_EQ(pane.selectedRows(), QList<int> { 1 });
}

// Row 3 is selected while four files are listed. After the cut to two, only f3 and f2 remain and
// row 3 is past the end, so the reload selects row 1.
TEST_F(BiggestFilesControllerTest, SavedRowsBeyondAShorterListSelectTheLastRow)
{
    for (int index = 0; index < 4; ++index)
        file(QByteArray("f") + QByteArray::number(index), 100 * (index + 1));
    controller->updateWithItem(tree.root);
    pane.selectRows({ 3 });
    // The list shrinks under the selection (the table's rows are read again).
    const_cast<BiggestFilesArray*>(list.displayFiles())->resize(2);
    controller->reloadTableWithSaveSelection(true);
    EXPECT_EQ(pane.selectedRows(), QList<int> { 1 });
}

// Only the final state of a turn is sent. The hidden .secret is the biggest and takes row 0, so
// the last selection, rows 1 and 2, is f3 and f2; the two earlier ones never reach the diagram.
TEST_F(BiggestFilesControllerTest, SelectionChangesInOneTurnReachTheDiagramOnce)
{
    for (int index = 0; index < 4; ++index)
        file(QByteArray("f") + QByteArray::number(index), 100 * (index + 1));
    file(".secret", 1'000, true);
    controller->updateWithItem(tree.root);
    queue.runDue();
    diagram->selections.clear();
    pane.selectRows({ 0 });
    pane.selectRows({ 0, 1 });
    pane.selectRows({ 1, 2 });
    EXPECT_TRUE(diagram->selections.empty());
    queue.runDue();
    ASSERT_EQ(diagram->selections.size(), 1u);
    EXPECT_EQ(
        names(diagram->selections[0]), (std::vector<QString> { QStringLiteral("f3"), QStringLiteral("f2") }));
}

// The label follows the scan state straight away, with no run of the queue. Once the list has a
// file the label goes away, even though the scanning path is still set.
TEST_F(BiggestFilesControllerTest, TheEmptyLabelSaysEmptyOrScanning)
{
    EXPECT_TRUE(pane.emptyLabel()->isVisible());
    EXPECT_EQ(pane.emptyLabel()->text(), VolumeContentContainerLocalizable::emptyFolderLabel());
    scanning->setSelectedVolumePath(QByteArrayLiteral("/data"));
    scanning->setScanningPath(QByteArrayLiteral("/data"));
    EXPECT_EQ(pane.emptyLabel()->text(), VolumeContentContainerLocalizable::scanningFolderLabel());
    file("a", 10);
    controller->updateWithItem(tree.root);
    EXPECT_FALSE(pane.emptyLabel()->isVisible());
}

// The return value says whether the key was used. Space needs a selected row to have something to
// preview, so the same event is first refused and then accepted.
TEST_F(BiggestFilesControllerTest, SpaceAndTabGoToTheDiagramAndOtherKeysToTheTable)
{
    file("a", 10);
    file("b", 5);
    controller->updateWithItem(tree.root);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    EXPECT_FALSE(controller->table().processKeyDownWith(space)) << "no row selected";
    pane.selectRows({ 0 });
    EXPECT_TRUE(controller->table().processKeyDownWith(space));
    EXPECT_EQ(names(diagram->quickLooks), std::vector<QString> { QStringLiteral("a") });
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(controller->table().processKeyDownWith(tab));
    EXPECT_EQ(diagram->focusMoves, 1);

    // Down is sent as a real Qt event instead of through processKeyDownWith, so the check covers
    // the whole way to the table's own move from row 0 to row 1.
    pane.tableView()->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(pane.tableView(), &down);
    EXPECT_EQ(pane.selectedRows(), QList<int> { 1 });
}

// beginDrag settles which items are dragged, and endDrag works on those. Row 1 is b at the start
// but a once huge has arrived, so looking the rows up again at the drop would trash the wrong
// file.
TEST_F(BiggestFilesControllerTest, ADragActsOnTheItemsTakenAtItsStartAndATrashDropGoesToTheCollection)
{
    file("a", 300);
    file("b", 200);
    file(".hidden", 100, true);
    controller->updateWithItem(tree.root);
    BiggestTableView& table = *pane.tableView();

    // Rows 1 and 2 are b and the hidden file; the hidden file is never written.
    const std::unique_ptr<QMimeData> pasteboard = table.beginDrag({ 1, 2 });
    ASSERT_NE(pasteboard, nullptr);
    const auto paths = ItemPathsPasteboard::read(*pasteboard, ItemPathsPasteboard::itemDataType);
    ASSERT_TRUE(paths.has_value());
    EXPECT_EQ(*paths, QByteArrayList { "/data/b" });
    EXPECT_EQ(pasteboard->text(), QStringLiteral("/data/b"));
    EXPECT_EQ(collection->draggingStates, std::vector<bool> { true });

    // The list reloads during the drag: a bigger file takes row 1.
    file("huge", 10'000);
    controller->updateWithItem(tree.root);
    ASSERT_EQ(list.itemAt(1)->name(), QStringLiteral("a"));

    // Dropped on a Trash target: the items of the drag's start, the hidden one left out.
    table.endDrag(true);
    EXPECT_EQ(collection->draggingStates, (std::vector<bool> { true, false }));
    ASSERT_EQ(collection->trashed.size(), 1u);
    EXPECT_EQ(names(collection->trashed[0]), std::vector<QString> { QStringLiteral("b") });

    // A drop elsewhere removes nothing.
    ASSERT_NE(table.beginDrag({ 0 }), nullptr);
    table.endDrag(false);
    EXPECT_EQ(collection->trashed.size(), 1u);
}

// Row 0 is the hidden file and row 1 is a. The first refusal comes from having no item to write,
// the second from the diagram's answer, since a is not hidden.
TEST_F(BiggestFilesControllerTest, DragsAreRefusedWhileTheDiagramShowsTheWalkedRootOrWithNothingToWrite)
{
    file(".hidden", 100, true);
    file("a", 50);
    controller->updateWithItem(tree.root);
    BiggestTableView& table = *pane.tableView();
    EXPECT_EQ(table.beginDrag({ 0 }), nullptr) << "only a hidden file";
    diagram->scanningRootShown = true;
    EXPECT_EQ(table.beginDrag({ 1 }), nullptr);
    EXPECT_TRUE(collection->draggingStates.empty());

    QWidget trash;
    trash.setProperty(FilesTableView::trashTargetProperty, true);
    // Only the parent carries the property, so a match on the child shows that isTrashTarget also
    // looks at what a widget sits in.
    QWidget inside(&trash);
    EXPECT_TRUE(FilesTableView::isTrashTarget(&inside));
    EXPECT_FALSE(FilesTableView::isTrashTarget(&window));
}

// The item is taken from the cell, not from a row, and has to be in the shown list. A tick on a
// cell whose item is not listed is therefore ignored.
TEST_F(BiggestFilesControllerTest, ACheckboxCollectsTheCellsItem)
{
    file("a", 300);
    controller->updateWithItem(tree.root);
    FileCellView cell;
    cell.configureWithItem(list.itemAt(0), false);
    controller->table().fileCellViewDidChangeSelection(cell, true);
    controller->table().fileCellViewDidChangeSelection(cell, false);
    ASSERT_EQ(collection->added.size(), 1u);
    EXPECT_EQ(names(collection->added[0]), std::vector<QString> { QStringLiteral("a") });
    ASSERT_EQ(collection->removed.size(), 1u);

    // A cell of an item no longer listed changes nothing.
    FileCellView stale;
    stale.configureWithItem(
        BrowserTree::file(BrowserTree::folder(tree.root, "x"), "elsewhere", 1)->ref(), false);
    controller->table().fileCellViewDidChangeSelection(stale, true);
    EXPECT_EQ(collection->added.size(), 1u);
}

// MARK: the context menu

struct MenuCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    ScanningStateObserverState state;
    bool collected;
    // Marks the folder and not the file itself. The file is then covered by its parent, so it can
    // be neither selected on its own nor deselected.
    bool underCollectedFolder;
    // Expected: visible/enabled of Select, Deselect, Quick Remove, Move.
    bool selectVisible, selectEnabled, deselectVisible, deselectEnabled, removeEnabled, moveEnabled;
};

// Adds the case to the fixture, so every case starts with its own tree, controller and scan state.
class FileContextMenuTest : public BiggestFilesControllerTest,
                            public ::testing::WithParamInterface<MenuCase> { };

// Puts one file in one folder, applies the case and opens the menu on row 0. Some results are the
// same in all cases and so have no field in MenuCase: the entries to scan or go to a folder stay
// hidden, and reveal stays enabled.
TEST_P(FileContextMenuTest, EntriesFollowTheItemTheCollectionAndTheScan)
{
    const MenuCase& c = GetParam();
    FolderSystemItem* folder = BrowserTree::folder(tree.root, "box");
    FileSystemItem* item = BrowserTree::file(folder, "file.bin", 5'000);
    if (c.underCollectedFolder)
        folder->setCollected(true);
    if (c.collected)
        item->setCollected(true);
    tree.root->calctotalsizeex();
    controller->updateWithItem(tree.root);
    if (c.state != ScanningStateObserverState::notScanning) {
        // The scanning path is /data in both scan cases. Selecting /data as well gives
        // scanningSelectedPath, selecting /x gives scanningAnotherPath; for notScanning neither
        // path is set.
        scanning->setSelectedVolumePath(c.state == ScanningStateObserverState::scanningSelectedPath
                ? QByteArrayLiteral("/data")
                : QByteArrayLiteral("/x"));
        scanning->setScanningPath(QByteArrayLiteral("/data"));
    }
    ASSERT_EQ(scanning->state(), c.state);

    QMenu* menu = contextMenu.contextMenuForRow(0);
    ASSERT_NE(menu, nullptr);
    FileContextMenuController& menus = contextMenu.menuController();
    using Command = FileContextMenuController::Command;
    const auto at = [&menus](Command command) { return menus.actionFor(command); };
    EXPECT_FALSE(at(Command::startScanFolder)->isVisible());
    EXPECT_FALSE(at(Command::goToFolder)->isVisible());
    EXPECT_EQ(at(Command::selectAction)->isVisible(), c.selectVisible);
    EXPECT_EQ(at(Command::selectAction)->isEnabled(), c.selectEnabled);
    EXPECT_EQ(at(Command::deselectAction)->isVisible(), c.deselectVisible);
    EXPECT_EQ(at(Command::deselectAction)->isEnabled(), c.deselectEnabled);
    EXPECT_EQ(at(Command::quickRemove)->isEnabled(), c.removeEnabled);
    EXPECT_EQ(at(Command::moveToFolder)->isEnabled(), c.moveEnabled);
    EXPECT_TRUE(at(Command::revealInFinder)->isEnabled());
}

// The last six flags follow the field order of MenuCase. In "collected" the first two hide and
// disable Select, the next two show an enabled Deselect, and the last two leave remove and move
// enabled. Both scan cases turn remove and move off, but Select stays enabled while the scan runs
// on another path.
INSTANTIATE_TEST_SUITE_P(ByScanState, FileContextMenuTest,
    ::testing::Values(MenuCase { "idle", ScanningStateObserverState::notScanning, false, false, true, true,
                          false, false, true, true },
        MenuCase { "collected", ScanningStateObserverState::notScanning, true, false, false, false, true,
            true, true, true },
        MenuCase { "underCollectedFolder", ScanningStateObserverState::notScanning, false, true, true, false,
            false, false, false, false },
        MenuCase { "scanningAnotherPath", ScanningStateObserverState::scanningAnotherPath, false, false, true,
            true, false, false, false, false },
        MenuCase { "scanningSelectedPath", ScanningStateObserverState::scanningSelectedPath, false, false,
            true, false, false, false, false, false }),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// The row clicked decides what the commands act on. Row 2 lies outside the selection of rows 0 and
// 1, so c alone is the target and the selection stays as it was; row 1 lies inside it, so a and b
// are both targets.
TEST_F(BiggestFilesControllerTest, ARightClickBelowTheRowsOpensNoMenuAndOnAnUnselectedRowActsOnItAlone)
{
    file("a", 300);
    file("b", 200);
    file("c", 100);
    controller->updateWithItem(tree.root);
    EXPECT_EQ(contextMenu.contextMenuForRow(-1), nullptr);
    EXPECT_EQ(contextMenu.contextMenuForRow(3), nullptr);

    pane.selectRows({ 0, 1 });
    ASSERT_NE(contextMenu.contextMenuForRow(2), nullptr);
    EXPECT_EQ(names(*contextMenu.fileContextMenuControllerGetSelectedItems()),
        std::vector<QString> { QStringLiteral("c") });
    EXPECT_EQ(pane.selectedRows(), (QList<int> { 0, 1 }));
    contextMenu.menuController().perform(FileContextMenuController::Command::selectAction);
    ASSERT_EQ(collection->added.size(), 1u);
    EXPECT_EQ(names(collection->added[0]), std::vector<QString> { QStringLiteral("c") });

    // On a selected row: the whole selection.
    ASSERT_NE(contextMenu.contextMenuForRow(1), nullptr);
    EXPECT_EQ(names(*contextMenu.fileContextMenuControllerGetSelectedItems()),
        (std::vector<QString> { QStringLiteral("a"), QStringLiteral("b") }));
    contextMenu.menuController().perform(FileContextMenuController::Command::quickRemove);
    ASSERT_EQ(collection->trashed.size(), 1u);
    EXPECT_EQ(collection->trashed[0].size(), 2u);
}

// MARK: the proxy

class RecordingOutline : public ListProxyOutline {
public:
    void setListProxyController(const std::weak_ptr<ListProxyController>&) override { ++proxyAssignments; }
    void reload(bool saveSelection) override { reloads.push_back(saveSelection); }
    void reloadAllColumns() override { ++allColumnReloads; }
    // No value and an empty vector are distinct answers. The test leaves focused unset, and the
    // proxy passes that on as no value.
    std::optional<std::vector<ItemRef>> activeColumnSelectedItemsForCollection() const override
    {
        return focused;
    }
    bool rootHasRows() const override { return rows; }
    int numberOfColumns() const override { return columns; }
    bool firstColumnHasSelection() const override { return firstSelected; }

    int proxyAssignments = 0;
    std::vector<bool> reloads;
    int allColumnReloads = 0;
    std::optional<std::vector<ItemRef>> focused;
    bool rows = false;
    int columns = 1;
    bool firstSelected = false;
};

class RecordingProxyListener : public ListProxyControllerListener {
public:
    void listProxyControllerDidChange(ListProxyController&) override { ++changes; }
    int changes = 0;
};

// The first half asks while the column browser is active, the second after the switch to the
// biggest files. The files stay the same, so hasItems turns from false to true because of the
// switch alone.
TEST_F(BiggestFilesControllerTest, TheProxyReloadsBothListsAndAnswersForTheShownOne)
{
    auto proxy = std::make_shared<ListProxyController>();
    auto outline = std::make_shared<RecordingOutline>();
    auto listener = std::make_shared<RecordingProxyListener>();
    proxy->setListener(WeakReference<ListProxyControllerListener>(listener));
    proxy->setOutline(outline);
    proxy->setOutline(outline);
    proxy->setOutline(nullptr);
    proxy->setOutline(outline);
    // Four setOutline calls, one of them with null, add up to three assignments on the outline.
    EXPECT_EQ(outline->proxyAssignments, 3);
    // Passed as a raw pointer: the fixture holds the controller until its destructor, which runs
    // after the test body.
    proxy->setBiggest(controller.get());
    file("a", 300);
    file("b", 200);
    controller->updateWithItem(tree.root);

    // The two proxy calls below reset the biggest files' model as well, twice in all, although the
    // column browser is the active list.
    reloads = 0;
    proxy->reloadWithSaveSelection(false);
    proxy->updateContent();
    EXPECT_EQ(outline->reloads, std::vector<bool> { false });
    EXPECT_EQ(outline->allColumnReloads, 1);
    EXPECT_EQ(reloads, 2);

    // The column browser: its focused column answers; two columns mean a selection.
    EXPECT_FALSE(proxy->getSelectedItems().has_value());
    EXPECT_FALSE(proxy->hasItems());
    EXPECT_FALSE(proxy->hasSelectedItems());
    // Neither focused nor firstSelected is set, so the column count alone turns the answer to
    // true.
    outline->columns = 2;
    EXPECT_TRUE(proxy->hasSelectedItems());

    // The biggest files.
    listener->changes = 0;
    proxy->updateActiveControllerType(ActiveControllerType::biggest);
    EXPECT_EQ(listener->changes, 1);
    EXPECT_TRUE(proxy->hasItems());
    EXPECT_FALSE(proxy->hasSelectedItems());
    pane.selectRows({ 1 });
    // A lower bound, so the check does not depend on how many notifications one change of
    // selection causes.
    EXPECT_GE(listener->changes, 2) << "the list's selection reaches the proxy's listener";
    EXPECT_TRUE(proxy->hasSelectedItems());
    EXPECT_EQ(names(*proxy->getSelectedItems()), std::vector<QString> { QStringLiteral("b") });
}

} // namespace
