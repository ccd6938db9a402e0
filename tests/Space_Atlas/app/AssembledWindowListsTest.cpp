/*
 * Checks the lists beside the diagram in the running window: selection, preview, context menu,
 * column scrolling and the switch to the biggest files. The base class starts the program and
 * scans the tree; the class here adds a hidden file and a chosen panel width before that scan.
 * Cases act through mouse and keys and then read controllers, the diagram's selection or drawn
 * pixels. The preview window is shared by the whole process, so it is closed after each case.
 * Calls to the file manager are caught by an object on the test's session bus.
 */
#include "AssembledWindowFixture.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/app/ResizePanelView.h"
#include "Space_Atlas/app/ScanResultsPage.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/BiggestFilesList.h"
#include "Space_Atlas/browser/BiggestFilesPane.h"
#include "Space_Atlas/browser/BiggestTableView.h"
#include "Space_Atlas/browser/FileContextMenuController.h"
#include "Space_Atlas/browser/OutlineColumnsController.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/browser/PreviewViewController.h"
#include "Space_Atlas/browser/QuickLookController.h"
#include "Space_Atlas/browser/QuickLookWindow.h"
#include "Space_Atlas/browser/SegmentButton.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/browser/OutlineListRows.h"
#include "Space_Atlas/browser/OutlineListSelection.h"
#include "Space_Atlas/controls/Popover.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/FolderSystemItem.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDBusConnection>
#include <QFile>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// Stands in for the desktop's file manager on the test session bus.
class FileManagerOnTheBus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // One entry per call received, in order: the method's name, a space, then the addresses joined
    // by spaces. Cases check both the count and the text.
    QStringList calls;

public Q_SLOTS:
    // The second argument belongs to the bus interface's signature and is ignored, but without it
    // the slot would not match the call.
    Q_SCRIPTABLE void ShowItems(const QStringList& uris, const QString&) { calls << "ShowItems " + uris.join(u' '); }
    Q_SCRIPTABLE void ShowFolders(const QStringList& uris, const QString&)
    {
        calls << "ShowFolders " + uris.join(u' ');
    }
    Q_SCRIPTABLE void ShowItemProperties(const QStringList& uris, const QString&)
    {
        calls << "ShowItemProperties " + uris.join(u' ');
    }
};

// Keeps the order of the items, so comparing with a list checks order as well as content. The
// items must not be null.
QStringList namesOf(const std::vector<ItemRef>& items)
{
    QStringList names;
    for (const ItemRef& item : items)
        names << item->name();
    return names;
}

// The lists beside the diagram, with a hidden file in the tree, after its scan; the side
// panel is wide enough for the first column and the preview side by side.
class AssembledWindowLists : public AssembledWindowFixture {
protected:
    void SetUp() override
    {
        // Stored before the base class builds the window, which reads the width as it is set up.
        m_defaults.setDouble(ResizePanelView::savePanelWidthKey, panelWidth);
        AssembledWindowFixture::SetUp();
        // A fatal failure in the base only returns from its own SetUp, so it has to be asked for
        // here before using a window that may not exist.
        if (HasFatalFailure())
            return;
        // Written after the base has made the folder and before the scan, so the walk finds it.
        QFile hidden(pathIn(QStringLiteral(".secret.bin")));
        ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
        hidden.write(QByteArray(120'000, 'h'));
        // Closed explicitly, because bytes still in the buffer would be missing from the size the
        // scan reads.
        hidden.close();
        scanWork();
        // Past the columns' first second, in which double clicks are ignored.
        settle(1100);
    }

    void TearDown() override
    {
        // The preview has the main window as its parent, so it is closed while that window still
        // exists.
        QuickLookController::sharedQuickLookController().closePreviewPanel();
        AssembledWindowFixture::TearDown();
    }

    // Read in SetUp, after construction, which lets a derived class choose another width in its
    // constructor.
    double panelWidth = 560.0;

    OutlineListController& columnController(int index) { return *columnBrowser().strip().columnAt(index); }
    int rowOf(int columnIndex, const QString& name) { return rowNamed(column(columnIndex), name); }

    // Asks whether the preview window exists before reaching for it; without one, the title is
    // empty.
    static QString previewTitle()
    {
        return QuickLookWindow::sharedExists() ? QuickLookWindow::shared().titleText() : QString();
    }

    // Segment 0 is the left button with the columns, 1 the right one with the biggest files.
    void switchListsByMouse(int segment)
    {
        SegmentController& segments = *assembly().overview()->segmentView();
        QList<SegmentButton*> buttons = segments.findChildren<SegmentButton*>();
        // Also guards the index used for the click below.
        ASSERT_EQ(buttons.size(), 2);
        // Children are found in the order of the object tree, which says nothing about their
        // place, so they are sorted from left to right.
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        // A click into the window activates it, as the window system does.
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        clickAt(*buttons[segment]);
        // The change may come some real time after the click, so it is awaited before settle moves
        // the fake clock.
        ASSERT_TRUE(QTest::qWaitFor([&] { return segments.selectedSegment() == segment; }, 3000));
        settle();
    }

    // Empty when the diagram has no root or the root is no file system item. A polling comparison
    // is then just false and can go on.
    QString diagramRootPath()
    {
        VolumeFolderProtocol* root = assembly().radialController()->rootItem();
        auto* object = root ? dynamic_cast<FileSystemItem*>(root->getObject()) : nullptr;
        return object ? object->getFullPath() : QString();
    }
};

TEST_F(AssembledWindowLists, SpaceInAColumnTogglesThePreviewWhichFollowsTheSelectionAndTakesKeys)
{
    clickRow(column(0), rowOf(0, "big.bin"));
    pressKey(Qt::Key_Space);
    ASSERT_TRUE(QuickLookController::isVisible());
    EXPECT_EQ(previewTitle(), "big.bin");

    // Above the main window, centred on it, in the dark look.
    QuickLookWindow& preview = QuickLookWindow::shared();
    EXPECT_EQ(preview.parentWidget(), &window());
    EXPECT_TRUE(preview.isWindow());
    // Both windows are top-level, so the frames share screen coordinates. Four pixels of
    // horizontal and vertical distance together leave room for rounding.
    const QPoint offset = preview.frameGeometry().center() - window().frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4);
    // A point near the corner shows the background. Lightness runs from 0 to 255, so below 60 is
    // dark.
    EXPECT_LT(picture(preview).pixelColor(2, 2).lightness(), 60);

    // The open preview follows the selection.
    pressKey(Qt::Key_Down);
    // The rows run by size: big.bin has 600,000 bytes and docs 300,000 + 100,000 = 400,000, so one
    // step down lands on docs.
    EXPECT_EQ(previewTitle(), "docs");

    // Keys pressed in the preview window reach the list: Space closes it, and the main
    // window has the keys again.
    preview.activateWindow();
    // The main window must have lost the activation before the key is sent, or the case would not
    // show that the preview passes keys on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
    pressKey(Qt::Key_Space, {}, &preview);
    EXPECT_FALSE(QuickLookController::isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    ASSERT_EQ(selectionOf(*assembly().radialController()).selectedSectors().size(), 1u)
        << "the diagram keeps the selection";
    clickRow(column(0), rowOf(0, "big.bin"));
    EXPECT_FALSE(QuickLookController::isVisible()) << "a closed preview stays closed";
}

TEST_F(AssembledWindowLists, ASwitchToBiggestFilesByMouseFocusesTheListWhoseSpaceAndPreviewWork)
{
    // Another item is selected first, so big.bin in the later checks comes from the biggest files'
    // own selection and not from the columns.
    clickRow(column(0), rowOf(0, "docs"));
    switchListsByMouse(1);
    BiggestFilesController& biggest = biggestFiles();
    EXPECT_TRUE(biggest.pane().tableView()->hasFocus()) << "the list chosen takes the keys, not the switch";
    // Row 0 is selected without any click on the list: the switch itself does that.
    ASSERT_EQ(biggest.pane().selectedRows(), QList<int> { 0 });
    EXPECT_EQ(biggest.list()->itemAt(0)->name(), "big.bin");

    // Its own preview, clear of the hint's place beside the rows.
    ASSERT_NE(biggest.pane().previewVC(), nullptr);
    EXPECT_TRUE(biggest.pane().previewContainer()->isVisible());
    EXPECT_EQ(namesOf(biggest.pane().previewVC()->items()), QStringList { "big.bin" });
    QWidget& table = *biggest.pane().tableView();
    // Both sides are measured in the container's coordinates: the table's right edge may reach the
    // hint's left edge but not pass it.
    EXPECT_LE(
        table.mapTo(assembly().overview()->resultsPage()->filesContainer(), QPoint(table.width(), 0)).x(),
        ScanResultsPage::arrowLeft);

    pressKey(Qt::Key_Space);
    ASSERT_TRUE(QuickLookController::isVisible());
    EXPECT_EQ(previewTitle(), "big.bin");
    pressKey(Qt::Key_Down);
    // Read from the list instead of written down, so the case checks that preview and list agree
    // and does not depend on what ranks second.
    const QString second = biggest.list()->itemAt(1)->name();
    EXPECT_EQ(previewTitle(), second);
    EXPECT_EQ(namesOf(biggest.pane().previewVC()->items()), QStringList { second });
    pressKey(Qt::Key_Space);
    EXPECT_FALSE(QuickLookController::isVisible());
}

TEST_F(AssembledWindowLists, ADoubleClickOnAFolderRowDrillsTheDiagramIn)
{
    // The diagram changes its root some time after the double click, so the path is read again on
    // each poll.
    doubleClickRow(column(0), rowOf(0, "docs"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return diagramRootPath() == pathIn("docs"); }, 3000))
        << diagramRootPath().toStdString();
}

TEST_F(AssembledWindowLists, AColumnSelectionDrawsASelectedSectorAndTheHiddenListDoesNotOverrideIt)
{
    RadialView& diagram = *assembly().views().radialView();
    // Taken before the click, as the picture without a selection to compare with.
    const QImage before = picture(diagram);
    clickRow(column(0), rowOf(0, "big.bin"));
    const auto& selected = selectionOf(*assembly().radialController()).selectedSectors();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front()->item()->name(), "big.bin");
    const QImage after = picture(diagram);
    // Equal sizes keep the same coordinates valid in both pictures.
    ASSERT_EQ(before.size(), after.size());
    // Looks at every second pixel in both directions, a quarter of them all, so more than 50 hits
    // stand for roughly 200 changed pixels. Each unequal pair adds 1.
    int changed = 0;
    for (int y = 0; y < after.height(); y += 2) {
        for (int x = 0; x < after.width(); x += 2)
            changed += before.pixel(x, y) != after.pixel(x, y);
    }
    EXPECT_GT(changed, 50) << "the selected sector's frame is drawn";

    // The biggest-files list is not on view: its selection changes nothing in the diagram.
    biggestFiles().pane().selectRows({ 1 });
    settle();
    ASSERT_EQ(selectionOf(*assembly().radialController()).selectedSectors().size(), 1u);
    EXPECT_EQ(
        selectionOf(*assembly().radialController()).selectedSectors().front()->item()->name(), "big.bin");
}

TEST_F(AssembledWindowLists, ARightClickOnAnUnselectedRowActsOnItAloneAndKeepsTheSelection)
{
    FileManagerOnTheBus fileManager;
    // A connection of its own under its own name, so it can be closed at the end without touching
    // another user of the session bus.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("lists-fm"));
    // The object goes up before the name is claimed, so a caller that sees the name also finds the
    // object. Only slots marked scriptable are exported.
    ASSERT_TRUE(bus.registerObject(
        QStringLiteral("/org/freedesktop/FileManager1"), &fileManager, QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    // Finds an entry by the command stored in it, so a changed title does not break the case.
    const auto trigger = [](QMenu& menu, FileContextMenuController::Command command) {
        for (QAction* action : menu.actions()) {
            // A separator has no data, which reads as 0 and could be mistaken for a command with
            // that number.
            if (!action->isSeparator() && action->data().toInt() == int(command)) {
                EXPECT_TRUE(action->isEnabled());
                // Triggering a disabled action does nothing, hence the check just before.
                action->trigger();
                return;
            }
        }
        // Reached only when no entry matched; the message lists what the menu did hold.
        QStringList titles;
        for (QAction* action : menu.actions())
            titles << action->text() + "=" + action->data().toString();
        ADD_FAILURE() << "no entry " << int(command) << " in " << titles.join(", ").toStdString();
    };

    // A column: the menu acts on "docs" alone while "big.bin" stays selected.
    clickRow(column(0), rowOf(0, "big.bin"));
    rightClickRow(column(0), rowOf(0, "docs"),
        [&](QMenu& menu) { trigger(menu, FileContextMenuController::Command::quickLook); });
    // The selection is read after the menu has closed, so a change made by either the right click
    // or the command would show.
    EXPECT_EQ(namesOf(columnController(0).selection().selectedItems()), QStringList { "big.bin" });
    EXPECT_TRUE(QuickLookController::isVisible());
    EXPECT_EQ(previewTitle(), "docs");
    QuickLookController::sharedQuickLookController().closePreviewPanel();

    rightClickRow(column(0), rowOf(0, "docs"),
        [&](QMenu& menu) { trigger(menu, FileContextMenuController::Command::getInformation); });
    // The call arrives through this thread's event loop, so the wait must keep that loop running.
    // It also makes sure the entry read next exists.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileManager.calls.size() == 1; }, 5000));
    EXPECT_EQ(fileManager.calls[0], "ShowItemProperties " + QUrl::fromLocalFile(pathIn("docs")).toString());

    // Biggest Files: the same for its rows.
    switchListsByMouse(1);
    ASSERT_EQ(biggestFiles().pane().selectedRows(), QList<int> { 0 });
    rightClickRow(biggestTable(), 1,
        [&](QMenu& menu) { trigger(menu, FileContextMenuController::Command::getInformation); });
    // Row 1 was clicked, yet row 0 is still the selection, while the call checked below names the
    // item of row 1.
    EXPECT_EQ(biggestFiles().pane().selectedRows(), QList<int> { 0 });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileManager.calls.size() == 2; }, 5000));
    EXPECT_EQ(fileManager.calls[1],
        "ShowItemProperties "
            + QUrl::fromLocalFile(biggestFiles().list()->itemAt(1)->getFullPath()).toString());

    // The file manager is a local object, so it leaves the bus before it is destroyed. Taking back
    // the name lets a later case claim it.
    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("lists-fm"));
}

TEST_F(AssembledWindowLists, AHiddenRowsInformationButtonShowsItsPopover)
{
    QAbstractItemView& rows = column(0);
    const int row = rowOf(0, ".secret.bin");
    // Checked before use, because -1 would give an invalid index and the click would go astray.
    ASSERT_GE(row, 0);
    const QRect rect = rows.visualRect(rows.model()->index(row, 0));
    // Aims 16 pixels in from the row's left edge at half its height, where the button sits. The
    // viewport is the target because visualRect answers in its coordinates.
    clickAt(*rows.viewport(), QPoint(rect.left() + 16, rect.center().y()));
    // The cast gives null both when no popup is open and when the open one is of another kind.
    auto* popover = qobject_cast<Popover*>(QApplication::activePopupWidget());
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(popover->isShown());
}

// The side panel at its first width: one column at a time.
class AssembledWindowNarrowLists : public AssembledWindowLists {
protected:
    // Runs before SetUp stores the value, so the window is built at the default width.
    AssembledWindowNarrowLists() { panelWidth = ResizePanelView::defaultWidth; }
};

TEST_F(AssembledWindowNarrowLists, ANewColumnIsScrolledIntoViewAndTheColumnsFollowTheScan)
{
    QScrollArea& scroll = columnBrowser().strip().scrollView();
    // A condition for the case to mean anything: with room for two columns, the second would be in
    // view without scrolling.
    ASSERT_LT(scroll.viewport()->width(), 2 * OutlineListController::columnWidth) << "a narrow panel";
    clickRow(column(0), rowOf(0, "docs"));
    ASSERT_EQ(columnBrowser().numberOfColumns(), 2);
    // Once no double click can follow the click.
    settle(QApplication::doubleClickInterval());
    const QRect second = columnController(1).geometry();
    // The scroll position plus the viewport's width is the rightmost visible point: scrolled by
    // 200 with a width of 300, the strip shows up to 500. The new column's right edge must not lie
    // beyond it.
    EXPECT_GE(scroll.horizontalScrollBar()->value() + scroll.viewport()->width(), second.right())
        << "the new column is in view";

    // A progress step of the root's scan: the first column lists what the walk added.
    VolumeFolderProtocol* root = assembly().radialController()->rootItem()->getObject();
    auto* rootFolder = dynamic_cast<FolderSystemItem*>(root);
    ASSERT_NE(rootFolder, nullptr);
    // Counted beforehand, so the check below asks for exactly one more row whatever the column
    // listed already.
    const int rowsBefore = columnController(0).rows().rowCount();
    // Adds an item straight to the scanned tree with the root folder as its parent, in place of a
    // walk that finds something new.
    FolderSystemItem::initWithPathSize("arrived", rootFolder, 0, false, 1, false, false);
    settle(800);
    // The columns are not touched directly: the step is reported to the diagram, and the first
    // column must follow from there.
    scanDisplayOf(*assembly().radialController()).UpdateRadialStructureDuringProcessByRoot(root);
    EXPECT_EQ(columnController(0).rows().rowCount(), rowsBefore + 1);
    EXPECT_GE(rowOf(0, "arrived"), 0);
}

TEST_F(AssembledWindowNarrowLists, BiggestFilesKeepsItsRowsAtTheLeftClearOfTheHint)
{
    switchListsByMouse(1);
    QWidget& table = *biggestFiles().pane().tableView();
    QWidget* container = assembly().overview()->resultsPage()->filesContainer();
    // The left edge is flush with the container, and the check after it bounds the right edge, so
    // the table may not shift to the side to make room for the hint.
    EXPECT_EQ(table.mapTo(container, QPoint(0, 0)).x(), 0);
    EXPECT_LE(table.mapTo(container, QPoint(table.width(), 0)).x(), ScanResultsPage::arrowLeft);
}

} // namespace

#include "AssembledWindowListsTest.moc"
