/*
 * Drives one outline column from the outside: each test shows a small folder tree in it, acts on
 * its parts as a user, a scan or a drag would, then reads the rows, the selection and what the
 * recording collaborators noted. Time comes from a fake scheduler moved by hand, so the 0.7 second
 * refresh limit and the 1 second double-click limit are checked without waiting. Selection reports
 * are deferred, so a test calls runDue() before it looks at the listener. A changed tree reaches
 * the rows through a further show() or updateDuringTheScanWithItem().
 */
#include "Space_Atlas/browser/OutlineListController.h"
#include "BrowserColumnsFixture.h"
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/OutlineListCollectionAdapter.h"
#include "Space_Atlas/browser/OutlineListCommands.h"
#include "Space_Atlas/browser/OutlineListInput.h"
#include "Space_Atlas/browser/OutlineListItem.h"
#include "Space_Atlas/browser/OutlineListMenuSource.h"
#include "Space_Atlas/browser/OutlineListRows.h"
#include "Space_Atlas/browser/OutlineListSelection.h"
#include "Space_Atlas/scan/ItemPathsPasteboard.h"
#include "Space_Atlas/scan/ScanningStateObserver.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>

namespace {

struct ListRecordingListener : QObject, OutlineListControllerListener {
    void outlineListControllerDidSelect(OutlineListController&, const std::vector<ItemRef>& items) override
    {
        reports.push_back(items);
    }
    void outlineListControllerDidBecomeFirstResponder(OutlineListController&) override { ++activations; }
    void outlineListControllerDidPressDisabled(OutlineListController&) override { ++disabledPresses; }

    // One entry per report, in order of arrival. An empty inner vector means that an empty
    // selection was reported, while an empty outer vector means that nothing was reported at all;
    // several tests depend on that difference.
    std::vector<std::vector<ItemRef>> reports;
    int activations = 0;
    int disabledPresses = 0;
};

// One column over /data: six folders f0 (60 bytes) ... f5 (10 bytes), so row i shows fi.
class OutlineListControllerTest : public ::testing::Test {
protected:
    OutlineListControllerTest()
    {
        for (int i = 0; i < 6; ++i) {
            // The pointers are kept by creation index, so folders[3] still means f3 after the rows
            // have been reordered.
            folders.push_back(BrowserTree::folder(tree.root, QStringLiteral("f%1").arg(i).toUtf8()));
            files.push_back(BrowserTree::file(folders.back(), "content", (6 - i) * 10));
        }
        // Totals are computed once the whole tree is built, because the rows are ordered by them.
        // A test that adds bytes and needs a new order has to compute them again, as grow() does.
        tree.root->calctotalsizeex();
        column.setListener(WeakReference<OutlineListControllerListener>(&listener));
        column.setListsDiagram(diagram);
        column.setCollection(WeakReference<ListsCollectionActions>(collection));
        column.setDelegate(WeakReference<OutlineListControllerDelegate>(delegate));
        column.setListProxyController(WeakReference<ActiveListProxy>(proxy));
        column.resize(OutlineListController::columnWidth, 300);
    }

    // Grows a folder so the order of the rows changes.
    void grow(FolderSystemItem* folder, std::int64_t bytes)
    {
        BrowserTree::file(folder, "grown", bytes);
        // Starts at the root so that the totals above the folder include the new file too. Callers
        // follow with show() to bring the new order to the rows.
        tree.root->calctotalsizeex();
    }

    QStringList rowNames() const
    {
        QStringList names;
        for (int row = 0; row < column.rows().rowCount(); ++row)
            names.append(column.rows().rowItem(row)->title());
        return names;
    }

    // Goes through the view's own selection model, as a click would, and so counts as a user
    // change. Calling column.selection().select() instead takes the programmatic path, which is
    // normally not reported.
    void userSelects(const QList<int>& rows)
    {
        QItemSelection selection;
        for (const int row : rows)
            selection.select(
                column.outlineView().model()->index(row, 0), column.outlineView().model()->index(row, 0));
        // All rows go into one call, so the model sees a single change. ClearAndSelect drops
        // whatever was selected before, so the argument is the full new selection and not an
        // addition.
        column.outlineView().selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }

    BrowserTree tree;
    std::vector<FolderSystemItem*> folders;
    std::vector<FileSystemItem*> files;
    FakeScheduler scheduler;
    ListRecordingListener listener;
    std::shared_ptr<RecordingDiagram> diagram = std::make_shared<RecordingDiagram>();
    // The column receives the collection, delegate and proxy as weak references, so the fixture
    // holds the shared pointers that keep them alive for the whole test.
    std::shared_ptr<RecordingCollection> collection = std::make_shared<RecordingCollection>();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<CountingProxy> proxy = std::make_shared<CountingProxy>();
    // Declared last on purpose: members are built in order and destroyed in reverse, so the
    // scheduler exists before the column takes it, and the column goes before its collaborators
    // do.
    OutlineListController column { scheduler };
};

// Pins the limit from both sides, first counted from the column's creation and then from the last
// refresh. Exactly 700 ms is still too soon.
TEST_F(OutlineListControllerTest, RefreshesDuringAScanAtMostOncePer700Milliseconds)
{
    column.show(tree.root, ColumnAvailability::available(), false);
    ASSERT_EQ(column.rows().rowCount(), 6);

    // No totals are recomputed here, since the test looks at the number of rows and not at their
    // order.
    BrowserTree::folder(tree.root, "new1");
    scheduler.advance(700);
    column.updateDuringTheScanWithItem(tree.root);
    EXPECT_EQ(column.rows().rowCount(), 6) << "0.70 s after the column was made is too soon";
    scheduler.advance(10);
    // The refused call at 700 ms must not restart the interval, or this one, only 10 ms later,
    // would be refused as well.
    column.updateDuringTheScanWithItem(tree.root);
    EXPECT_EQ(column.rows().rowCount(), 7) << "0.71 s after it refreshes";

    BrowserTree::folder(tree.root, "new2");
    // The interval now runs from the refresh at 710 ms: the call at 1410 ms is refused and the one
    // at 1420 ms goes through.
    scheduler.advance(700);
    column.updateDuringTheScanWithItem(tree.root);
    EXPECT_EQ(column.rows().rowCount(), 7);
    scheduler.advance(10);
    column.updateDuringTheScanWithItem(tree.root);
    EXPECT_EQ(column.rows().rowCount(), 8);
}

TEST_F(OutlineListControllerTest, AnEmptyColumnRetriesAtEveryCallDuringAScan)
{
    FolderSystemItem* empty = BrowserTree::folder(tree.root, "empty");
    column.show(empty, ColumnAvailability::available(), false);
    EXPECT_FALSE(column.emptyFolderLabel().isHidden());
    EXPECT_EQ(column.emptyFolderLabel().stringValue(), QStringLiteral("Empty folder"));

    // 710 ms is past the first interval, so the next call really looks into the folder and finds
    // nothing. That sets up the case of a fruitless attempt followed by a quick retry.
    scheduler.advance(710);
    column.updateDuringTheScanWithItem(empty);
    EXPECT_EQ(column.rows().rowCount(), 0);
    BrowserTree::file(empty, "arrived", 1);
    scheduler.advance(1);
    column.updateDuringTheScanWithItem(empty);
    EXPECT_EQ(column.rows().rowCount(), 1) << "no 0.7 s wait after an attempt that found nothing";
    EXPECT_TRUE(column.emptyFolderLabel().isHidden());

    BrowserTree::file(empty, "second", 1);
    scheduler.advance(1);
    column.updateDuringTheScanWithItem(empty);
    EXPECT_EQ(column.rows().rowCount(), 1) << "with rows the throttle holds again";
}

// The label has to follow the scanning state by itself: show() is called once, with no folder, and
// only the observer changes afterwards.
TEST_F(OutlineListControllerTest, TheEmptyLabelSaysScanningOnlyWhileTheSelectedVolumeIsScanned)
{
    auto state = std::make_shared<ScanningStateObserver>();
    column.setScanningState(state);
    column.show(nullptr, ColumnAvailability::available(), false);
    state->setState(ScanningStateObserverState::scanningSelectedPath);
    EXPECT_EQ(column.emptyFolderLabel().stringValue(), QStringLiteral("Scanning..."));
    state->setState(ScanningStateObserverState::scanningAnotherPath);
    EXPECT_EQ(column.emptyFolderLabel().stringValue(), QStringLiteral("Empty folder"));
}

// Covers both outcomes of a refresh in turn: the selected items still exist and have moved, then
// they are gone and a row has to be chosen by position.
TEST_F(OutlineListControllerTest, ARefreshKeepsTheSelectionByIdentityElseTheNearestRow)
{
    column.show(tree.root, ColumnAvailability::available(), false);
    userSelects({ 3, 5 });
    scheduler.runDue();
    ASSERT_EQ(listener.reports.size(), 1u);
    // Cleared so that the later checks see only the reports caused by the refreshes.
    listener.reports.clear();

    // f3 and f5 grow to the top: the same two items stay selected, at other rows.
    grow(folders[3], 1000);
    grow(folders[5], 500);
    column.show(tree.root, ColumnAvailability::available(), true);
    // f3 now totals 30 + 1000 = 1030 and f5 totals 10 + 500 = 510, both above the 60 of f0, so
    // they take rows 0 and 1.
    EXPECT_EQ(rowNames().mid(0, 2), (QStringList { "f3", "f5" }));
    EXPECT_EQ(column.selection().selectedRows(), (QList<int> { 0, 1 }));
    scheduler.runDue();
    EXPECT_TRUE(listener.reports.empty()) << "keeping the selection is no news";

    // Both leave the folder; 4 rows remain and the row at the largest selected index (1)
    // takes their place.
    tree.root->removeChild(folders[3]);
    tree.root->removeChild(folders[5]);
    column.show(tree.root, ColumnAvailability::available(), true);
    ASSERT_EQ(column.rows().rowCount(), 4);
    // f0, f1, f2 and f4 are left, so the last row is 3. The smaller of 1 and 3 is 1, which holds
    // f1.
    EXPECT_EQ(column.selection().selectedRows(), (QList<int> { 1 }));
    scheduler.runDue();
    ASSERT_EQ(listener.reports.size(), 1u) << "the fallback row is reported";
    EXPECT_EQ(namesOf(listener.reports.front()), QStringList { "f1" });
}

// Here the rows do not move before the items go, so the largest selected row lies beyond the end
// of the shortened list and the last row wins.
TEST_F(OutlineListControllerTest, TheFallbackRowIsTheSmallerOfTheLargestSelectedRowAndTheLastRow)
{
    column.show(tree.root, ColumnAvailability::available(), false);
    userSelects({ 3, 5 });
    scheduler.runDue();
    listener.reports.clear();
    tree.root->removeChild(folders[3]);
    tree.root->removeChild(folders[5]);
    column.show(tree.root, ColumnAvailability::available(), true);
    // The largest selected row was 5 and the last of the four remaining rows is 3, so row 3 is
    // taken. It holds f4, because f3 left the list.
    EXPECT_EQ(column.selection().selectedRows(), (QList<int> { 3 }));
    scheduler.runDue();
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(namesOf(listener.reports.front()), QStringList { "f4" });

    // Another folder with a selection that does not exist there gets its fallback row too.
    column.show(folders[0], ColumnAvailability::available(), true);
    // The selection was row 3, but f0 holds a single file, so its last row is 0 and the smaller
    // value is 0.
    EXPECT_EQ(column.selection().selectedRows(), (QList<int> { 0 }));
}

// The test selects nothing beforehand, yet the column has to send a report when its last row
// disappears, so that the listener learns that nothing is left to show.
TEST_F(OutlineListControllerTest, AColumnThatLosesAllItsRowsReportsAnEmptySelectionOnce)
{
    column.show(folders[0], ColumnAvailability::available(), false);
    tree.root->removeChild(folders[0]);
    folders[0]->removeChild(files[0]);
    column.show(folders[0], ColumnAvailability::available(), true);
    scheduler.runDue();
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_TRUE(listener.reports.front().empty());
}

// Walks through the reporting rules in one sequence. The counts build on each other, so a step
// inserted in the middle changes the expected sizes after it.
TEST_F(OutlineListControllerTest, SelectionReportsAreCoalescedAndTheirOwnChangesAreSwallowed)
{
    column.show(tree.root, ColumnAvailability::available(), false);
    userSelects({ 3 });
    userSelects({ 1 });
    EXPECT_TRUE(listener.reports.empty()) << "reported on the next turn of the event loop";
    scheduler.runDue();
    ASSERT_EQ(listener.reports.size(), 1u) << "two changes in one turn give one report";
    EXPECT_EQ(namesOf(listener.reports.front()), QStringList { "f1" });
    // Row 1 was selected already and row 2 is new, so f2 comes first in the report although it
    // stands lower in the list.
    userSelects({ 1, 2 });
    scheduler.runDue();
    ASSERT_EQ(listener.reports.size(), 2u);
    EXPECT_EQ(namesOf(listener.reports.back()), (QStringList { "f2", "f1" })) << "most recent first";
    // Drops the oldest report and leaves one, which is the baseline for the counts below.
    listener.reports.erase(listener.reports.begin());

    // Selecting the selected rows again changes nothing and swallows no later user change.
    column.selection().select({ folders[1]->ref(), folders[2]->ref() });
    scheduler.runDue();
    EXPECT_EQ(listener.reports.size(), 1u);
    // The previous call changed no row, so the selection model had no change to announce. If that
    // call had left a marker to skip the next change, this user selection would be lost.
    userSelects({ 4 });
    scheduler.runDue();
    ASSERT_EQ(listener.reports.size(), 2u);
    EXPECT_EQ(namesOf(listener.reports.back()), QStringList { "f4" });

    // A programmatic selection is not reported; emptying the selection is.
    column.selection().select({ folders[0]->ref() });
    scheduler.runDue();
    EXPECT_EQ(listener.reports.size(), 2u);
    EXPECT_EQ(column.selection().selectedRows(), QList<int> { 0 });
    // An empty programmatic selection is the exception to the silence of the previous step.
    column.selection().select({});
    scheduler.runDue();
    ASSERT_EQ(listener.reports.size(), 3u);
    EXPECT_TRUE(listener.reports.back().empty());
}

// The limit is counted from the column's creation at first and from the last accepted double
// action later on. Showing another folder does not reset it.
TEST_F(OutlineListControllerTest, DoubleActionsDrillAtMostOncePerSecond)
{
    column.show(tree.root, ColumnAvailability::available(), false);
    column.commands().performDoubleAction(column.rows().rowItem(0));
    // Lets queued work run, so that a drill that was merely waiting would show up before the list
    // is checked for being empty.
    scheduler.runDue();
    EXPECT_TRUE(diagram->drills.empty()) << "within 1.0 s of the column's creation";

    scheduler.advance(1001);
    column.commands().performDoubleAction(column.rows().rowItem(0));
    scheduler.advance(800);
    column.commands().performDoubleAction(column.rows().rowItem(1));
    scheduler.runDue();
    ASSERT_EQ(diagram->drills.size(), 1u) << "two double clicks 0.8 s apart drill once";
    EXPECT_EQ(diagram->drills.front(), folders[0]);

    // A double click on a file counts as accepted: a folder 0.5 s later does not drill.
    FileSystemItem* file = BrowserTree::file(folders[0], "z", 1);
    column.show(folders[0], ColumnAvailability::available(), false);
    // Moves well past the earlier clicks, so the click on the file is accepted and starts an
    // interval of its own.
    scheduler.advance(1001);
    // f0 now holds two files, its original content and z. The test does not rely on their order:
    // if z is not in row 0, it is in the last row.
    const int fileRow
        = column.rows().rowItem(0)->systemItem().get() == file ? 0 : column.rows().rowCount() - 1;
    column.commands().performDoubleAction(column.rows().rowItem(fileRow));
    column.show(tree.root, ColumnAvailability::available(), false);
    scheduler.advance(500);
    // Row 2 is a folder that would drill otherwise. Only 500 ms have passed since the click on the
    // file, so it must not.
    column.commands().performDoubleAction(column.rows().rowItem(2));
    scheduler.runDue();
    EXPECT_EQ(diagram->drills.size(), 1u);
}

// Three gates in turn: a scan of the selected volume stops the double click, an unreadable folder
// is put to the delegate first, and the delegate's answer decides whether the drill goes on.
TEST_F(OutlineListControllerTest, DoubleClicksWhileTheSelectedVolumeIsScannedOrOnAnUnreadableFolder)
{
    auto state = std::make_shared<ScanningStateObserver>();
    column.setScanningState(state);
    column.show(tree.root, ColumnAvailability::available(), false);
    scheduler.advance(1001);
    state->setState(ScanningStateObserverState::scanningSelectedPath);
    column.commands().performDoubleActionForSelectedItem(0);
    scheduler.runDue();
    EXPECT_TRUE(diagram->drills.empty());

    state->setState(ScanningStateObserverState::scanningAnotherPath);
    folders[0]->setAccessDenied(true);
    // No time has passed since the click ignored during the scan, yet this one reaches the
    // delegate, so an ignored click must not hold back the next.
    column.commands().performDoubleActionForSelectedItem(0);
    scheduler.runDue();
    EXPECT_EQ(delegate->accessAlerts, 1);
    EXPECT_TRUE(diagram->drills.empty()) << "the scan controller showed an access alert";

    // The folder is still marked as denied. With no alert shown by the delegate, the drill
    // proceeds all the same.
    delegate->answerAlertShown = false;
    scheduler.advance(1001);
    column.commands().performDoubleActionForSelectedItem(0);
    scheduler.runDue();
    EXPECT_EQ(diagram->drills.size(), 1u);
}

// The dragged items are fixed when the drag starts. Looking them up by row later would return f5
// and f0 here and move the wrong folders.
TEST_F(OutlineListControllerTest, ADragCarriesTheItemsOfItsStartEvenWhenTheRowsMoveMeanwhile)
{
    column.show(tree.root, ColumnAvailability::available(), false);
    const std::unique_ptr<QMimeData> data = column.collectionAdapter().outlineViewBeginDrag({ 0, 1 });
    ASSERT_TRUE(data);
    EXPECT_EQ(collection->draggingStates, std::vector<bool> { true });

    // The scan grows f5 to the top while the drag runs: rows 0 and 1 now hold f5 and f0.
    grow(folders[5], 1000);
    column.show(tree.root, ColumnAvailability::available(), true);
    ASSERT_EQ(column.rows().rowItem(0)->title(), QStringLiteral("f5"));

    EXPECT_EQ(namesOf(column.collectionAdapter().draggedItems()), (QStringList { "f0", "f1" }));
    const auto paths = ItemPathsPasteboard::read(*data, ItemPathsPasteboard::itemDataType);
    ASSERT_TRUE(paths);
    EXPECT_EQ(*paths, (QByteArrayList { "/data/f0", "/data/f1" }));
    EXPECT_FALSE(data->hasText()) << "a column writes only the items' own type";

    // Ending the drag has two effects that belong together: the collection is told that dragging
    // is over, and the remembered items are let go.
    column.collectionAdapter().outlineViewDragEnded();
    EXPECT_EQ(collection->draggingStates, (std::vector<bool> { true, false }));
    EXPECT_TRUE(column.collectionAdapter().draggedItems().empty());
}

// A refused drag returns no data and does not announce itself to the collection, which would
// otherwise wait for an end that never comes.
TEST_F(OutlineListControllerTest, NoDragWhileTheSelectedVolumeIsScanned)
{
    auto state = std::make_shared<ScanningStateObserver>();
    column.setScanningState(state);
    column.show(tree.root, ColumnAvailability::available(), false);
    state->setState(ScanningStateObserverState::scanningSelectedPath);
    EXPECT_FALSE(column.collectionAdapter().outlineViewBeginDrag({ 0 }));
    EXPECT_TRUE(collection->draggingStates.empty());
}

TEST_F(OutlineListControllerTest, KeysMoveBetweenColumnsAndAreConsumedAtTheEnds)
{
    column.show(tree.root, ColumnAvailability::available(), false);
    OutlineListController next(scheduler);
    // One call links both directions, as the next check shows; there is no separate call for the
    // previous column.
    column.setNextColumn(&next);
    EXPECT_EQ(next.prevColumn(), &column);
    next.show(folders[0], ColumnAvailability::available(), false);

    const auto press = [](OutlineListController& target, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        return target.input().processKeyDownWith(event);
    };
    EXPECT_TRUE(press(column, Qt::Key_Left)) << "no previous column: consumed, nothing happens";
    // The last column has no neighbour on its right, so the key is consumed there without any
    // effect.
    EXPECT_TRUE(press(next, Qt::Key_Right));
    EXPECT_TRUE(press(column, Qt::Key_Right));
    EXPECT_EQ(next.selection().selectedRows(), QList<int> { 0 }) << "the next column selects its first row";

    // A disabled neighbour ignores the activation.
    next.selection().clear();
    // The selection is emptied first, because row 0 left over from the activation above would hide
    // whether the disabled column had reacted.
    next.show(folders[0], ColumnAvailability::disabled(), false);
    press(column, Qt::Key_Right);
    EXPECT_TRUE(next.selection().selectedRows().isEmpty());

    EXPECT_TRUE(press(column, Qt::Key_Tab));
    EXPECT_EQ(delegate->focusMoves, 1);
    EXPECT_TRUE(press(column, Qt::Key_Space)) << "Space with no selection is consumed";
    EXPECT_TRUE(diagram->quickLooks.empty());
    // A false result means that the key was not handled here, so moving up and down within the
    // list is left to others.
    EXPECT_FALSE(press(column, Qt::Key_Down));
}

// With rows 1 to 3 selected, a click on row 5 falls outside and concerns f5 alone, while a click
// on row 2 falls inside and concerns all three. The selection itself is not changed.
TEST_F(OutlineListControllerTest, TheContextMenuActsOnTheSelectionOnlyWhenClickedInsideIt)
{
    column.show(tree.root, ColumnAvailability::available(), false);
    userSelects({ 1, 2, 3 });
    EXPECT_EQ(
        namesOf(column.menuSource().fileContextMenuControllerGetSelectedItems(5)), QStringList { "f5" });
    EXPECT_EQ(
        column.menuSource().fileContextMenuControllerGetSelectedItemsPaths(5), QByteArrayList { "/data/f5" });
    EXPECT_EQ(namesOf(column.menuSource().fileContextMenuControllerGetSelectedItems(2)),
        (QStringList { "f1", "f2", "f3" }));
    // Row -1 stands for a click that hit no row, and it yields nothing even though rows are
    // selected.
    EXPECT_TRUE(column.menuSource().fileContextMenuControllerGetSelectedItems(-1).empty());
    EXPECT_EQ(
        column.menuSource().fileContextMenuControllerGetLastSelectedItem(5)->name(), QStringLiteral("f5"));
}

// The argument of selectedItems() switches the filter: true leaves out items that cannot be
// collected, false returns the selection as it is.
TEST_F(OutlineListControllerTest, CollectingFiltersHiddenItemsAndItemsUnderACollectedFolder)
{
    FolderSystemItem* hidden = BrowserTree::folder(tree.root, ".hidden", true);
    FolderSystemItem* collected = BrowserTree::folder(tree.root, "collected");
    BrowserTree::file(collected, "inside", 1);
    collected->setCollected(true);
    BrowserTree::file(hidden, "x", 1);
    FileSystemItem* plain = BrowserTree::file(tree.root, "plain", 1);
    tree.root->calctotalsizeex();

    column.show(collected, ColumnAvailability::available(), false);
    userSelects({ 0 });
    EXPECT_TRUE(column.selection().selectedItems(true).empty()) << "a file whose folder is collected";
    EXPECT_EQ(column.selection().selectedItems(false).size(), 1u);

    column.show(tree.root, ColumnAvailability::available(), false);
    // Both items are selected, so the hidden folder is missing from the result because of the
    // filter and not because it was never chosen.
    column.selection().select({ hidden->ref(), plain->ref() });
    EXPECT_EQ(namesOf(column.selection().selectedItems(true)), QStringList { "plain" });
}

// A column that contains the root takes neither mouse nor activation until its availability
// changes. updateAvailability() must restore both the mouse and the menu without another show().
TEST_F(OutlineListControllerTest, AvailabilityDecidesTheMouseAndTheRowsOfTheRoot)
{
    column.show(tree.root, ColumnAvailability::containsRoot(folders[2]), false);
    EXPECT_TRUE(column.outlineView().ignoreMouseEvents());
    EXPECT_FALSE(column.menuSource().isContextMenuSourceEnabled());
    column.activate(true);
    EXPECT_FALSE(column.selection().hasSelection())
        << "activating a column that is not available does nothing";

    column.updateAvailability(ColumnAvailability::available());
    EXPECT_FALSE(column.outlineView().ignoreMouseEvents());
    EXPECT_TRUE(column.menuSource().isContextMenuSourceEnabled());

    // A press on a disabled column goes to the browser instead of selecting.
    column.updateAvailability(ColumnAvailability::disabled());
    column.input().onDisabledOutlinePressed();
    EXPECT_EQ(listener.disabledPresses, 1);
}

// Checks real pixels, with f1 in row 1 as the root and f2 in row 2 as an ordinary row to compare
// with.
TEST_F(OutlineListControllerTest, GrabbedRowsShowTheRootFramedAndTheOthersDimmed)
{
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x20, 0x22, 0x2a));
    window.setPalette(palette);
    // A QWidget deletes its children when it is destroyed, and the column is a member that was not
    // allocated with new. The guard is created after the window and therefore runs before the
    // window's destructor, on an early exit too.
    column.setParent(&window);
    // The column is the fixture's: it leaves the window before the window goes.
    const auto unparent = qScopeGuard([&] { column.setParent(nullptr); });
    window.resize(OutlineListController::columnWidth, 220);
    column.setGeometry(window.rect());
    column.show(tree.root, ColumnAvailability::containsRoot(folders[1]), false);
    column.selection().select({ folders[1]->ref() });
    window.show();
    // Handles the pending show and layout events, so that the rows have their final geometry
    // before they are measured and drawn.
    QApplication::processEvents();

    const auto grabRow = [&](int row) {
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        window.render(&image);
        // visualRect() answers in the viewport's coordinates, while the image covers the whole
        // window, so the rectangle is shifted by the viewport's position before cropping.
        const QRect rect = column.outlineView().visualRect(column.outlineView().model()->index(row, 0));
        return image.copy(rect.translated(column.outlineView().viewport()->mapTo(&window, QPoint())));
    };
    // The brightest pixel of the name area: dimmed rows are drawn at 0.44.
    const auto brightest = [](const QImage& row) {
        int best = 0;
        // The margins keep the row's edges, with the frame and the separator, out of the
        // measurement; otherwise a bright line could pass for text.
        for (int y = 4; y < row.height() - 4; ++y)
            for (int x = 53; x < 150; ++x)
                best = std::max(best, qGray(row.pixel(x, y)));
        return best;
    };
    const QImage rootRow = grabRow(1);
    const QImage otherRow = grabRow(2);
    // Saving the picture is optional and serves viewing by eye; no check depends on it.
    if (const QByteArray folder = qgetenv("SPACE_ATLAS_GRAB_DIR"); !folder.isEmpty())
        rootRow.save(QString::fromLocal8Bit(folder) + QStringLiteral("/column-root-row.png"));
    // At 0.44 a white pixel over this backdrop, whose grey value is about 34, drops from 255 to
    // about 131, so a margin of 40 separates the two rows clearly.
    EXPECT_GT(brightest(rootRow), brightest(otherRow) + 40) << "the other rows are dimmed";
    // The root's selection is square and framed: its corner pixel is not the background.
    EXPECT_NE(rootRow.pixelColor(1, 1), otherRow.pixelColor(1, 1));
}

// Repeating the same row sends nothing new, and leaving the rows with -1 sends a null item so that
// the diagram can drop its highlight.
TEST_F(OutlineListControllerTest, TheHoveredRowIsMirroredToTheDiagramOncePerChange)
{
    column.show(tree.root, ColumnAvailability::available(), false);
    column.input().outlineViewDidChange(1);
    column.input().outlineViewDidChange(1);
    column.input().outlineViewDidChange(-1);
    EXPECT_EQ(namesOf(diagram->hovered), (QStringList { "f1", "<null>" }));
    EXPECT_EQ(column.input().highlightedSystemItem(), nullptr);
}

// The checkbox belongs to row 2 while row 4 is selected. Only the item of the checkbox is
// collected, and the selection does not jump to it.
TEST_F(OutlineListControllerTest, ACheckboxCollectsItsRowAndKeepsTheSelection)
{
    column.show(tree.root, ColumnAvailability::available(), false);
    userSelects({ 4 });
    column.collectionAdapter().outlineCellDidChangeSelection(column.rows().rowItem(2), true);
    EXPECT_EQ(collection->added, std::vector<FileSystemItem*> { folders[2] });
    EXPECT_EQ(column.selection().selectedRows(), QList<int> { 4 });
}

} // namespace
