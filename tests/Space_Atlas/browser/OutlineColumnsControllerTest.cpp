/*
 * Runs the column browser on a small folder tree, in a window that is really shown. The fixture
 * joins the browser to a recording diagram, a preview callback and a fake scheduler. A test sets a
 * root together with its browsing state, selects rows, lets the scheduler deliver the report and
 * then compares columns, availability, selection, preview and state. Selection reports wait in the
 * scheduler, so results read before it runs are still the old ones. Passing the same state again
 * is what brings earlier browsing back.
 */
#include "Space_Atlas/browser/OutlineColumnsController.h"
#include "BrowserColumnsFixture.h"
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/OutlineListCommands.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/browser/OutlineListInput.h"
#include "Space_Atlas/browser/OutlineListItem.h"
#include "Space_Atlas/browser/OutlineListMenuSource.h"
#include "Space_Atlas/browser/OutlineListRows.h"
#include "Space_Atlas/browser/OutlineListSelection.h"
#include "Space_Atlas/browser/PreviewViewController.h"
#include "Space_Atlas/viewstate/VolumeState.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

using Kind = ColumnAvailability::Kind;

// /data holds a (with b, which holds c and the file b.txt), al, alice (with sub) and top.txt.
class OutlineColumnsControllerTest : public ::testing::Test {
protected:
    OutlineColumnsControllerTest()
    {
        a = BrowserTree::folder(tree.root, "a");
        b = BrowserTree::folder(a, "b");
        c = BrowserTree::folder(b, "c");
        BrowserTree::file(c, "deep.bin", 5);
        bFile = BrowserTree::file(b, "b.txt", 50);
        al = BrowserTree::folder(tree.root, "al");
        BrowserTree::file(al, "x", 1);
        alice = BrowserTree::folder(tree.root, "alice");
        sub = BrowserTree::folder(alice, "sub");
        BrowserTree::file(sub, "y", 2);
        topFile = BrowserTree::file(tree.root, "top.txt", 1000);
        tree.root->calctotalsizeex();

        browser.setListsDiagram(diagram);
        // The callback overwrites previewed on each call, so it holds the latest items and no
        // history.
        browser.setPreviewView(new QWidget, [this](const std::vector<ItemRef>& items) { previewed = items; });
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        browser.addTo(&window);
        // Three columns and a preview of 257 points each take 1028, which leaves 172 of the width
        // bare.
        window.resize(1200, 300);
        window.show();
        // Pending show and layout events must be handled first, as the tests read widths and
        // positions.
        QApplication::processEvents();
    }

    // Takes the browser out while it and the window are both whole. The members then go in reverse
    // order of declaration, so the browser is destroyed before the window.
    ~OutlineColumnsControllerTest() override { browser.removeFromContainer(); }

    // Each call makes a new state. Browsing is remembered only if the test keeps the pointer and
    // passes it again.
    std::shared_ptr<VolumeState> stateFor(FolderSystemItem* root)
    {
        return std::make_shared<VolumeState>(root->getFullPath());
    }

    QStringList columnFolders() const
    {
        QStringList names;
        for (int i = 0; i < browser.numberOfColumns(); ++i) {
            // A blanked column has no folder. It adds a null name, so the list is still as long as
            // the strip.
            FileSystemItem* folder = browser.strip().columnAt(i)->rows().item();
            names.append(folder ? folder->name() : QString());
        }
        return names;
    }

    std::vector<Kind> kinds() const
    {
        std::vector<Kind> result;
        for (int i = 0; i < browser.numberOfColumns(); ++i)
            result.push_back(browser.strip().columnAt(i)->rows().columnAvailability().kind());
        return result;
    }

    // Compares the objects and not their names. Returns -1 if the column does not list the item;
    // userSelects does not check for that, so its callers must pass items that the column shows.
    int rowOf(OutlineListController& column, const FileSystemItem* item) const
    {
        for (int row = 0; row < column.rows().rowCount(); ++row) {
            if (column.rows().rowItem(row)->systemItem().get() == item)
                return row;
        }
        return -1;
    }

    // The user clicks rows of a column; the report comes on the next turn.
    void userSelects(int columnIndex, const std::vector<const FileSystemItem*>& items)
    {
        OutlineListController& column = *browser.strip().columnAt(columnIndex);
        // All rows go into one selection that is applied in a single call, so several items arrive
        // as one change and not as a series of single selections.
        QItemSelection selection;
        for (const FileSystemItem* item : items) {
            const QModelIndex index = column.outlineView().model()->index(rowOf(column, item), 0);
            selection.select(index, index);
        }
        // What was selected before is dropped, as with a plain click.
        column.outlineView().selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        // Without this turn the new columns and the preview would not be there yet when the test
        // looks.
        scheduler.runDue();
    }

    BrowserTree tree;
    FolderSystemItem* a;
    FolderSystemItem* b;
    FolderSystemItem* c;
    FolderSystemItem* al;
    FolderSystemItem* alice;
    FolderSystemItem* sub;
    FileSystemItem* bFile;
    FileSystemItem* topFile;
    FakeScheduler scheduler;
    std::shared_ptr<RecordingDiagram> diagram = std::make_shared<RecordingDiagram>();
    std::vector<ItemRef> previewed;
    QWidget window;
    // Declared last on purpose: it needs the scheduler when it is built, and it is destroyed
    // first, while the window, the diagram and the tree still exist.
    OutlineColumnsController browser { scheduler };
};

TEST_F(OutlineColumnsControllerTest, ColumnsLeftOfTheRootAreDisabledAndTheOneListingItHoldsIt)
{
    struct Case {
        FolderSystemItem* root;
        std::vector<Kind> expected;
    };
    const std::vector<Case> cases {
        { c, { Kind::disabled, Kind::disabled, Kind::containsRoot, Kind::available } },
        { b, { Kind::disabled, Kind::containsRoot, Kind::available, Kind::available } },
        { a, { Kind::containsRoot, Kind::available, Kind::available, Kind::available } },
    };
    for (const Case& test : cases) {
        FolderSystemItem* root = test.root;
        auto state = stateFor(tree.root);
        // The remembered path reaches down to c, so the same four columns open whichever folder is
        // the root.
        state->setLongestPath(c->getFullPath());
        // Goes through having no root, so that no case starts from the root of the one before.
        browser.setWithRoot(nullptr, nullptr);
        browser.setWithRoot(root, state);
        SCOPED_TRACE(root->name().toStdString());
        EXPECT_EQ(columnFolders(), (QStringList { "data", "a", "b", "c" }));
        EXPECT_EQ(kinds(), test.expected);
        // The root's own column stands right after the one that holds the root. For b, column 1
        // holds it, so the index is 2. If neither column 0 nor column 1 is marked, the root is c
        // and the index is 3.
        const int rootIndex
            = browser.strip().columnAt(0)->rows().columnAvailability().kind() == Kind::containsRoot ? 1
            : browser.strip().columnAt(1)->rows().columnAvailability().kind() == Kind::containsRoot ? 2
                                                                                                    : 3;
        EXPECT_EQ(browser.strip().columnAt(rootIndex - 1)->rows().columnAvailability().root(), root);
        // The column that lists the root ignores the mouse, while the root's own column takes it.
        EXPECT_TRUE(browser.strip().columnAt(rootIndex - 1)->outlineView().ignoreMouseEvents());
        EXPECT_FALSE(browser.strip().columnAt(rootIndex)->outlineView().ignoreMouseEvents());
        // Each column's selection leads to the next column's folder.
        EXPECT_EQ(namesOf(browser.strip().columnAt(0)->selection().selectedItems()), QStringList { "a" });
        EXPECT_EQ(namesOf(browser.strip().columnAt(2)->selection().selectedItems()), QStringList { "c" });
    }
}

TEST_F(OutlineColumnsControllerTest, WithTheTopFolderAsRootEveryColumnIsAvailableAndNothingIsSelected)
{
    // The state is new and has no deeper folder to reopen, so the root's column stands alone.
    browser.setWithRoot(tree.root, stateFor(tree.root));
    EXPECT_EQ(columnFolders(), QStringList { "data" });
    EXPECT_EQ(kinds(), std::vector<Kind> { Kind::available });
    EXPECT_FALSE(browser.strip().columnAt(0)->selection().hasSelection());
    EXPECT_FALSE(browser.strip().preview().isPreviewShown());
}

TEST_F(OutlineColumnsControllerTest, SelectingAFolderAddsAColumnAndAFileShowsThePreview)
{
    browser.setWithRoot(tree.root, stateFor(tree.root));
    userSelects(0, { a });
    EXPECT_EQ(columnFolders(), (QStringList { "data", "a" }));
    EXPECT_FALSE(browser.strip().preview().isPreviewShown()) << "a folder gets a column, not a preview";
    // The diagram hears of the selection as well as the strip; its latest record must name the
    // same folder.
    ASSERT_FALSE(diagram->selections.empty());
    EXPECT_EQ(namesOf(diagram->selections.back()), QStringList { "a" });

    userSelects(1, { b });
    userSelects(2, { c });
    EXPECT_EQ(columnFolders(), (QStringList { "data", "a", "b", "c" }));

    // A file in column 1 drops the columns right of it and goes to the preview, 257 wide.
    userSelects(1, { b });
    // The file is listed in column 2, the column of b. Selecting it removes column 3, which showed
    // c, so three columns remain.
    userSelects(2, { bFile });
    EXPECT_EQ(columnFolders(), (QStringList { "data", "a", "b" }));
    EXPECT_TRUE(browser.strip().preview().isPreviewShown());
    EXPECT_EQ(namesOf(previewed), QStringList { "b.txt" });
    EXPECT_EQ(browser.strip().preview().previewView()->width(), OutlineColumnsPreview::previewFixedWidth);

    // Several items in the first column alone: the preview takes the rest of the pane.
    userSelects(0, { topFile, a });
    EXPECT_EQ(columnFolders(), QStringList { "data" });
    EXPECT_TRUE(browser.strip().preview().isPreviewShown());
    // One column is left, and it is as wide as the fixed preview. The preview gets the remainder:
    // in a viewport 1200 wide that is 1200 - 257 = 943.
    EXPECT_EQ(browser.strip().preview().previewView()->width(),
        browser.strip().scrollView().viewport()->width() - OutlineColumnsPreview::previewFixedWidth);
}

TEST_F(OutlineColumnsControllerTest, BrowsingStateComesBackAfterSwitchingRoots)
{
    BrowserTree other("/other");
    FolderSystemItem* otherFolder = BrowserTree::folder(other.root, "o");
    BrowserTree::file(otherFolder, "o.bin", 3);
    other.root->calctotalsizeex();
    // Each root has a state of its own, and both are kept here, because the browser writes to them
    // and later reads them back.
    auto state = stateFor(tree.root);
    auto otherState = stateFor(other.root);

    browser.setWithRoot(tree.root, state);
    userSelects(0, { a });
    userSelects(1, { b });
    userSelects(2, { bFile });
    // The path ends at the folder b, since the selected file has no column of its own.
    EXPECT_EQ(state->longestPath(), QStringLiteral("/data/a/b"));
    EXPECT_EQ(namesOf(state->selectedFiles()), QStringList { "b.txt" });
    // The active item is the folder whose column was used last, not the file selected in it.
    EXPECT_EQ(state->activeItem().get(), b);

    browser.setWithRoot(other.root, otherState);
    EXPECT_EQ(columnFolders(), QStringList { "other" });
    EXPECT_FALSE(browser.strip().preview().isPreviewShown());

    // The path /data/a/b reopens three columns, and the remembered file is selected in the last
    // one and previewed again.
    browser.setWithRoot(tree.root, state);
    EXPECT_EQ(columnFolders(), (QStringList { "data", "a", "b" }));
    EXPECT_EQ(namesOf(browser.strip().columnAt(2)->selection().selectedItems()), QStringList { "b.txt" });
    EXPECT_TRUE(browser.strip().preview().isPreviewShown());
    EXPECT_EQ(namesOf(previewed), QStringList { "b.txt" });

    browser.restoreActiveColumnWithMakeActive(false);
    // Column 2 lists b, the active item in the state.
    EXPECT_EQ(browser.browsingState().activeColumnIndex(), 2);

    // A remembered path that no longer resolves falls back to the root alone.
    state->setLongestPath(QByteArray("/elsewhere/x"));
    // The detour over the other root is needed: setting the current root again would only recheck
    // the columns and not read the changed path.
    browser.setWithRoot(other.root, otherState);
    browser.setWithRoot(tree.root, state);
    EXPECT_EQ(columnFolders(), QStringList { "data" });
    EXPECT_FALSE(browser.strip().preview().isPreviewShown());
}

TEST_F(OutlineColumnsControllerTest, TheSameRootAgainOnlyRechecksTheColumns)
{
    auto state = stateFor(tree.root);
    browser.setWithRoot(tree.root, state);
    userSelects(0, { a });
    userSelects(1, { b });
    // Kept to compare the object itself: a column that had been rebuilt with equal contents would
    // be a different one.
    OutlineListController* second = browser.strip().columnAt(1);
    browser.setWithRoot(tree.root, state);
    EXPECT_EQ(columnFolders(), (QStringList { "data", "a", "b" }));
    EXPECT_EQ(browser.strip().columnAt(1), second);
    EXPECT_EQ(namesOf(second->selection().selectedItems()), QStringList { "b" });

    // A folder that left the tree goes with every column right of it.
    a->removeChild(b);
    browser.reloadAllColumns();
    EXPECT_EQ(columnFolders(), (QStringList { "data", "a" }));
}

TEST_F(OutlineColumnsControllerTest, TheActiveFolderCountsAsTheRootsAncestorOnlyByWholeNames)
{
    // The root is /data/alice; columns list /data and /data/alice.
    auto state = stateFor(tree.root);
    // The column of /data holds the root, and the root's own column is at index 1.
    browser.setWithRoot(alice, state);
    ASSERT_EQ(columnFolders(), (QStringList { "data", "alice" }));

    // "/data/al" is a text prefix of "/data/alice" but no ancestor: no column lists it.
    state->setActiveItem(al->ref());
    browser.restoreActiveColumnWithMakeActive(false);
    // The result must be 0. A plain comparison of text would take "/data/al" for an ancestor and
    // activate column 1.
    EXPECT_EQ(browser.browsingState().activeColumnIndex(), 0);

    // "/data" is an ancestor: the root's column becomes the active one.
    state->setActiveItem(tree.root->ref());
    browser.restoreActiveColumnWithMakeActive(false);
    EXPECT_EQ(browser.browsingState().activeColumnIndex(), 1);
    // The root itself leads to its own column too, just like an ancestor of it.
    state->setActiveItem(alice->ref());
    browser.restoreActiveColumnWithMakeActive(false);
    EXPECT_EQ(browser.browsingState().activeColumnIndex(), 1);
}

TEST_F(OutlineColumnsControllerTest, FocusMovingLeftBlanksTheColumnsBeyondTheNextOne)
{
    browser.setWithRoot(tree.root, stateFor(tree.root));
    userSelects(0, { a });
    userSelects(1, { b });
    userSelects(2, { c });
    // The one child of c is deep.bin, a file, so this opens no fifth column but the preview.
    userSelects(3, { c->childrenArray().front() });
    ASSERT_EQ(browser.numberOfColumns(), 4);
    ASSERT_EQ(browser.browsingState().activeColumnIndex(), 3);

    // Reports the focus change directly, so the test does not depend on the window being active.
    browser.outlineListControllerDidBecomeFirstResponder(*browser.strip().columnAt(1));
    EXPECT_EQ(browser.numberOfColumns(), 4) << "blanked columns stay in place";
    EXPECT_FALSE(browser.strip().columnAt(2)->selection().hasSelection());
    // Column 2 comes right after the focused one: it stays visible and loses just its selection.
    // Column 3 lies beyond it, so it turns transparent and gives up its folder.
    EXPECT_EQ(browser.strip().columnAt(2)->alphaValue(), 1.0);
    EXPECT_EQ(browser.strip().columnAt(3)->alphaValue(), 0.0);
    EXPECT_EQ(browser.strip().columnAt(3)->rows().item(), nullptr);
    EXPECT_FALSE(browser.strip().preview().isPreviewShown());
    EXPECT_EQ(browser.browsingState().activeColumnIndex(), 1);
}

TEST_F(OutlineColumnsControllerTest, ScanProgressRefreshesTheColumnsOfTheRootOnly)
{
    browser.setWithRoot(tree.root, stateFor(tree.root));
    userSelects(0, { a });
    // The column of a is not told about the new folder and goes on listing one row until a
    // refresh.
    BrowserTree::folder(a, "new");
    // The clock moves before both reports and not between them, so the item passed is the only
    // difference between the two calls.
    scheduler.advance(710);
    // Column 1 does show a, but the root is the top folder, so this report must change nothing.
    browser.updateDuringTheScanWithItem(a);
    EXPECT_EQ(browser.strip().columnAt(1)->rows().rowCount(), 1) << "progress of another root";
    browser.updateDuringTheScanWithItem(tree.root);
    EXPECT_EQ(browser.strip().columnAt(1)->rows().rowCount(), 2);
}

TEST_F(OutlineColumnsControllerTest, PressingADisabledColumnProposesItsFolderAsRoot)
{
    // Starts as null, so a block that is never called makes the comparison fail.
    FileSystemItem* proposed = nullptr;
    browser.setProposeRootBlock([&](FileSystemItem* folder) { proposed = folder; });
    auto state = stateFor(tree.root);
    state->setLongestPath(c->getFullPath());
    browser.setWithRoot(c, state);
    // Calls the handler directly instead of sending a mouse event. With c as the root, column 0 is
    // disabled and lists /data, which is the folder to propose.
    browser.strip().columnAt(0)->input().onDisabledOutlinePressed();
    EXPECT_EQ(proposed, tree.root);
}

TEST_F(OutlineColumnsControllerTest, MainMenuCommandsAreRefusedWithNoColumnFocused)
{
    // Setting a root gives the focus to no column, so a menu command has nothing to act on.
    browser.setWithRoot(tree.root, stateFor(tree.root));
    EXPECT_EQ(browser.strip().activeColumn(), nullptr);
    EXPECT_FALSE(browser.canPerformMainMenuAction(OutlineListCommands::revealInFileManager));
    // Performed despite the refusal: it must then do nothing, and the diagram must record no item
    // to reveal.
    browser.performMainMenuAction(OutlineListCommands::revealInFileManager);
    EXPECT_TRUE(diagram->revealed.isEmpty());
}

TEST_F(OutlineColumnsControllerTest, GrabbedBrowserShowsColumnsSideBySideThenThePreview)
{
    auto* preview = new QWidget;
    // A plain child widget does not paint its palette's background unless told to, and the red is
    // what the pixel checks look for.
    preview->setAutoFillBackground(true);
    QPalette palette = preview->palette();
    palette.setColor(QPalette::Window, QColor(200, 30, 30));
    preview->setPalette(palette);
    browser.setPreviewView(preview, {});
    browser.setWithRoot(tree.root, stateFor(tree.root));
    userSelects(0, { a });
    userSelects(1, { b });
    userSelects(2, { bFile });
    QApplication::processEvents();

    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x20, 0x22, 0x2a));
    // Drawing the children alone leaves out the window's own background, so the fill colour
    // remains wherever they paint nothing.
    window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The picture is saved only if the variable names a folder; the checks below read the image in
    // memory either way.
    if (const QByteArray folder = qgetenv("SPACE_ATLAS_GRAB_DIR"); !folder.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("column-browser.png")));

    const int width = OutlineListController::columnWidth;
    const auto isPreviewRed = [&](int x) {
        const QColor pixel = image.pixelColor(x, 150);
        return pixel.red() > 150 && pixel.green() < 80;
    };
    // Three columns of 257 points, then the preview column.
    EXPECT_FALSE(isPreviewRed(width * 3 - 5));
    EXPECT_TRUE(isPreviewRed(width * 3 + 10));
    EXPECT_TRUE(isPreviewRed(width * 4 - 10));
    EXPECT_FALSE(isPreviewRed(width * 4 + 10)) << "the preview is 257 points wide";
    // Each column's selected row is drawn: the row of "a" in column 0 differs from the
    // unselected row under it.
    OutlineListController& first = *browser.strip().columnAt(0);
    const QRect selectedRow
        = first.outlineView().visualRect(first.outlineView().model()->index(rowOf(first, a), 0));
    // The window was drawn at the image's origin, so window coordinates serve as image
    // coordinates.
    const QPoint inRow = first.outlineView().viewport()->mapTo(&window, selectedRow.center());
    EXPECT_NE(image.pixelColor(inRow.x() - 60, inRow.y()),
        image.pixelColor(inRow.x() - 60, inRow.y() + selectedRow.height()));
    // Below the rows the panel behind shows through: the browser paints no background of its own.
    EXPECT_EQ(image.pixelColor(20, window.height() - 5), QColor(0x20, 0x22, 0x2a));
}

TEST_F(OutlineColumnsControllerTest, AFilesPreviewTallerThanAShortPaneScrollsInItsSlotAndTheColumnsOnlySideways)
{
    auto* preview = new PreviewViewController;
    // Replaces the fixture's plain preview and its callback; previewed therefore stays empty in
    // this test.
    browser.setPreviewView(
        preview, [preview](const std::vector<ItemRef>& items) { preview->configureWithItems(items); });
    // Made lower before the root is set, so that the columns and the preview are laid out for the
    // short pane.
    window.resize(1200, 220);
    browser.setWithRoot(tree.root, stateFor(tree.root));
    userSelects(0, { a });
    userSelects(1, { b });
    userSelects(2, { bFile });
    QApplication::processEvents();

    QScrollArea& scrollView = browser.strip().scrollView();
    ASSERT_TRUE(browser.strip().preview().isPreviewShown());
    ASSERT_GT(preview->minimumSizeHint().height(), scrollView.viewport()->height())
        << "the pane must be shorter than the preview asks for";
    EXPECT_EQ(scrollView.verticalScrollBar()->value(), 0);
    // A maximum of 0 means the strip cannot be scrolled down at all; a value of 0 alone would just
    // say that it is at the top.
    EXPECT_EQ(scrollView.verticalScrollBar()->maximum(), 0);
    // The widget found here is not the preview that was passed in but a scroll area around it,
    // which does the vertical scrolling.
    auto* slot = qobject_cast<QScrollArea*>(browser.strip().preview().previewView());
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->widget(), preview);
    // For a QRect, bottom() is top + height - 1, hence the - 1 on the other side.
    EXPECT_LE(slot->geometry().bottom(), scrollView.viewport()->height() - 1) << "the slot takes the pane's height";
    // The whole preview is there to scroll to, its rows at their own heights.
    EXPECT_GE(preview->height(), preview->minimumSizeHint().height());
    EXPECT_GT(slot->verticalScrollBar()->maximum(), 0);
    // The first column's top row is still in the pane.
    FolderOutlineView& firstList = browser.strip().columnAt(0)->outlineView();
    const QRect topRow = firstList.visualRect(firstList.model()->index(0, 0));
    // Mapped into the strip's viewport, so a shift by the list or by the strip would show.
    const QPoint topInPane = firstList.viewport()->mapTo(scrollView.viewport(), topRow.topLeft());
    EXPECT_EQ(firstList.verticalScrollBar()->value(), 0);
    EXPECT_GE(topInPane.y(), 0);
    EXPECT_LT(topInPane.y() + topRow.height(), scrollView.viewport()->height());
}

TEST_F(OutlineColumnsControllerTest, ArrowKeysMoveTheKeyboardFocusBetweenColumns)
{
    window.activateWindow();
    // Key presses and focus count only in an active window, so the test stops here if it cannot
    // get one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000));
    browser.setWithRoot(tree.root, stateFor(tree.root));
    userSelects(0, { a });
    // The row was selected through the model and not by a click, so the focus is given to the
    // column explicitly.
    browser.strip().columnAt(0)->activate(false);
    QApplication::processEvents();
    ASSERT_EQ(browser.strip().activeColumn(), browser.strip().columnAt(0));
    EXPECT_TRUE(browser.canPerformMainMenuAction(OutlineListCommands::revealInFileManager));

    QTest::keyClick(&browser.strip().columnAt(0)->outlineView(), Qt::Key_Right);
    // The key selects b in column 1, and the report of that selection, which opens column 2,
    // arrives with this turn.
    scheduler.runDue();
    EXPECT_EQ(browser.strip().activeColumn(), browser.strip().columnAt(1));
    EXPECT_EQ(browser.browsingState().activeColumnIndex(), 1);
    EXPECT_EQ(namesOf(browser.strip().columnAt(1)->selection().selectedItems()), QStringList { "b" })
        << "the first row of the column is selected";
    EXPECT_EQ(columnFolders(), (QStringList { "data", "a", "b" }));

    // Back left: the column right of the focused one loses its selection, the ones beyond go blank.
    QTest::keyClick(&browser.strip().columnAt(1)->outlineView(), Qt::Key_Left);
    scheduler.runDue();
    EXPECT_EQ(browser.strip().activeColumn(), browser.strip().columnAt(0));
    EXPECT_FALSE(browser.strip().columnAt(1)->selection().hasSelection());
    // Column 2 is still in the strip and can be asked for; it is merely transparent.
    EXPECT_EQ(browser.strip().columnAt(2)->alphaValue(), 0.0);
}

TEST_F(OutlineColumnsControllerTest, ARightClickOpensTheMenuOfItsColumnForTheClickedRow)
{
    std::vector<std::pair<OutlineListController*, int>> opened;
    // Records the column and the row in the order of the requests, so both can be checked
    // afterwards.
    browser.setContextMenuPresenter(
        [&](OutlineListController& column, int row, QPoint) { opened.emplace_back(&column, row); });
    browser.setWithRoot(tree.root, stateFor(tree.root));
    userSelects(0, { a });
    OutlineListController& second = *browser.strip().columnAt(1);
    // The folder a holds nothing but b, so this is the only row in the column.
    const QRect row = second.outlineView().visualRect(second.outlineView().model()->index(0, 0));
    second.menuSource().openContextMenu(row.center());
    // The point is well below the single row. The request must still arrive, with -1 as the row.
    second.menuSource().openContextMenu(QPoint(10, 280));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], std::make_pair(&second, 0));
    EXPECT_EQ(opened[1], std::make_pair(&second, -1)) << "outside the rows";
    // Nothing is selected in this column, so the item has to come from the clicked row.
    EXPECT_EQ(namesOf(second.menuSource().fileContextMenuControllerGetSelectedItems(0)), QStringList { "b" });
}

} // namespace
