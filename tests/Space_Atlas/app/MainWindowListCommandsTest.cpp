/*
 * Drives the assembled main window with mouse and key events over a scanned temp folder, and
 * checks that the columns, the biggest-files list, the diagram, the previews and the context menus
 * stay in step. SetUp builds the window and finishes a scan before the test body starts, and
 * TearDown closes popups and the shared preview before the window goes. Scheduled work runs on a
 * FakeScheduler, so a test runs the due tasks after an input before it reads the result. The scan,
 * window activation and D-Bus calls need the real event loop and are waited for with a timeout.
 */
#include "support/FakeScheduler.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/DiagramScanCommands.h"
#include "Space_Atlas/app/MainWindowAssembly.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/app/ResizePanelView.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/BiggestTableView.h"
#include "Space_Atlas/browser/FileContextMenuContoller.h"
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/OutlineColumnContextMenu.h"
#include "Space_Atlas/browser/OutlineColumnsController.h"
#include "Space_Atlas/browser/OutlineListConrtoller.h"
#include "Space_Atlas/browser/OutlineListItem.h"
#include "Space_Atlas/browser/PreviewViewController.h"
#include "Space_Atlas/browser/QuickLookController.h"
#include "Space_Atlas/browser/QuickLookWindow.h"
#include "Space_Atlas/browser/SegmentButton.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/controls/Popover.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scan/PathsGenerator.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "VLCocoaPackage/CustomControlButton.h"
#include "platform/Sound.h"
#include "platform/UserDefaults.h"
#include "support/TempTree.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDBusConnection>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Replaces the real sound output for the length of a test, so clicks and scans make no noise.
struct SilentSound : platform::SoundSink {
    void play(const QString&) override { }
};

// Stands in for the desktop's file manager on the test session bus.
class RecordingFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // One string per call, the method name followed by its URIs, so a single comparison checks
    // both which method was called and on what.
    QStringList calls;

public Q_SLOTS:
    // The object is registered with ExportScriptableSlots, so a slot without Q_SCRIPTABLE would
    // not be reachable over the bus.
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

// The main window as the program assembles it, over a temp home whose favourite folder is
// scanned, driven by real key and mouse events.
struct MainWindowListCommandsTest : ::testing::Test {
    testsupport::TempHome home;
    testsupport::TempTree tree;
    QTemporaryDir store;
    // Members are built from top to bottom: the directory must exist before the defaults that live
    // in it, and the defaults before the settings that are made from them.
    platform::UserDefaults defaults { store.filePath(QStringLiteral("defaults.json")) };
    RateDialogDefaults settings { defaults };
    PathsGenerator paths { QStringLiteral("ann"), home.home() };
    FakeScheduler clock;
    // setSink hands back the sink it replaces, which is kept here for TearDown to restore.
    std::shared_ptr<platform::SoundSink> previousSound
        = platform::Sound::setSink(std::make_shared<SilentSound>());
    std::unique_ptr<MainWindowAssembly> assembly;
    QString fav;

    void SetUp() override
    {
        // The sizes fix the order of the rows: big.bin has 600'000 bytes, while inner adds up to
        // 200'000 + 50'000 = 250'000. The tests count on this when they press Down on big.bin and
        // expect inner next.
        fav = tree.mkdir(QStringLiteral("fav"));
        tree.file(QStringLiteral("fav/big.bin"), 600'000);
        tree.file(QStringLiteral("fav/inner/small.bin"), 200'000);
        tree.file(QStringLiteral("fav/inner/deeper/tiny.bin"), 50'000);
        tree.file(QStringLiteral("fav/.secret.bin"), 120'000);
        defaults.setStringList(QStringLiteral("FFolders"), { home.home(), fav });
        // A narrow saved panel has no room for two columns side by side, which the scrolling test
        // needs.
        defaults.setDouble(ResizePanelView::savePanelWidthKey, 360.0);

        CSTreeController::Environment environment;
        environment.scheduler = &clock;
        environment.settings = &settings;
        environment.paths = &paths;
        // The callbacks return an empty table and no sizes, so the result does not depend on what
        // the test machine has mounted.
        environment.volumes = std::make_shared<MountedVolumes>([] { return QByteArray(); },
            [](const QString&) { return std::optional<MountedVolumes::Sizes>(); }, QStringLiteral("/none"),
            QStringLiteral("/none"));
        assembly = std::make_unique<MainWindowAssembly>(environment, &defaults);
        assembly->awakeFromNib();
        assembly->window()->resize(1280, 800);
        assembly->window()->show();
        assembly->window()->activateWindow();
        // Keyboard focus needs an active window, so the scan and the tests wait for activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(assembly->window()));
        scanFavourite();
        // A failed ASSERT inside scanFavourite returns from that function alone, so its outcome is
        // looked up here.
        ASSERT_FALSE(HasFatalFailure());
    }

    void TearDown() override
    {
        // Popups and the shared preview can outlive a test body, and the preview is parented to
        // the main window, so both are closed before the assembly is destroyed.
        closePopups();
        QuickLookController::sharedQuickLookController().closePreviewPanel();
        assembly.reset();
        platform::Sound::setSink(previousSound);
    }

    // Takes the scan to a settled state in stages: the tree starts finishing, the walker's
    // operation ends, then the fake clock moves on so that the overview's animation can complete.
    // Clicking earlier could hit rows or sectors that are still changing.
    void scanFavourite()
    {
        assembly->scanCommands()->startScanFolder(fav);
        // This local hides the fixture's temp tree of the same name.
        CSTreeController& tree = *assembly->treeController();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tree.isFinishing(); }, 10'000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return tree.dirwalker()->currentOperation()->isEnded(); }, 10'000));
        clock.advance(1000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !assembly->overview()->isAnimating(); }, 3000));
        QApplication::processEvents();
        // Past the columns' first second, in which double clicks are ignored.
        clock.advance(1100);
    }

    static void closePopups()
    {
        // Closing a popup can uncover another one beneath it, such as a menu under its submenu, so
        // this repeats until none is left.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    OutlineColumnsController& browser() const { return *assembly->columnBrowser(); }
    BiggestFilesController& biggest() const { return *assembly->overview()->biggestVC(); }
    OutlineListConrtoller& column(int index) const { return *browser().columnAt(index); }

    // Gives the first row with this title, or -1 if there is none. A row without an item is passed
    // over.
    static int rowNamed(OutlineListConrtoller& list, const QString& name)
    {
        for (int row = 0; row < list.rowCount(); ++row) {
            if (const auto item = list.rowItem(row); item && item->title() == name)
                return row;
        }
        return -1;
    }

    static QPoint rowCentre(OutlineListConrtoller& list, const QString& name)
    {
        const int row = rowNamed(list, name);
        // A missing name is recorded as a failure and the function goes on, because ASSERT cannot
        // be used in a function that returns a value.
        EXPECT_GE(row, 0) << name.toStdString();
        FolderOutlineView& view = list.outlineView();
        return view.visualRect(view.model()->index(row, 0)).center();
    }

    static QPoint rowCentre(BiggestFilesController& list, int row)
    {
        BiggestTableView& table = *list.tableView();
        return table.visualRect(table.model()->index(row, 0)).center();
    }

    void clickRow(OutlineListConrtoller& list, const QString& name)
    {
        // Item views take mouse events through their viewport, in whose coordinates visualRect
        // answers; keys are sent to the view itself.
        QTest::mouseClick(list.outlineView().viewport(), Qt::LeftButton, {}, rowCentre(list, name));
        // Work that the click left on the scheduler is run now, so the caller can check its
        // effects straight away.
        clock.runDue();
    }

    // The press, then the context-menu request the window system makes of it.
    void rightClick(QWidget* viewport, QPoint position)
    {
        QTest::mousePress(viewport, Qt::RightButton, {}, position);
        QContextMenuEvent request(QContextMenuEvent::Mouse, position, viewport->mapToGlobal(position));
        QApplication::sendEvent(viewport, &request);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, position);
        clock.runDue();
    }

    static QStringList names(const std::vector<ItemRef>& items)
    {
        QStringList result;
        for (const ItemRef& item : items)
            result << item->name();
        return result;
    }

    static QString previewTitle()
    {
        // Without a preview window this is an empty string, so a comparison fails with a readable
        // value and shared() is not called.
        return QuickLookWindow::sharedExists() ? QuickLookWindow::shared().titleText() : QString();
    }

    // Takes segment 0 for the left button and 1 for the right, and returns once the switch has
    // settled.
    void switchSegmentByMouse(int segment)
    {
        SegmentController& segments = *assembly->overview()->segmentView();
        const auto buttons = segments.findChildren<SegmentButton*>();
        ASSERT_EQ(buttons.size(), 2);
        // The order of findChildren says nothing about the layout, so the x positions decide. For
        // segment 1 with buttons[0] on the right, the test is false and buttons[1 - 1], the right
        // button, is clicked.
        SegmentButton* target = buttons[0]->x() < buttons[1]->x() ? buttons[segment] : buttons[1 - segment];
        // A person clicks into an active window.
        assembly->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(assembly->window()));
        QTest::mouseClick(target, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return segments.selectedSegment() == segment; }, 3000));
        clock.runDue();
        // Events delivered here can schedule more work, hence the second run of due tasks after
        // it.
        QApplication::processEvents();
        clock.runDue();
    }

    // Empty when the diagram has no root or the root's object is not a FileSystemItem, so it can
    // be polled while the root is being replaced.
    QString diagramRootPath() const
    {
        VolumeFolderProtocol* root = assembly->radialController()->rootItem();
        auto* object = root ? dynamic_cast<FileSystemItem*>(root->getObject()) : nullptr;
        return object ? object->getFullPath() : QString();
    }
};

TEST_F(MainWindowListCommandsTest, SpaceInAColumnTogglesThePreviewWhichFollowsTheSelectionAndTakesKeys)
{
    clickRow(column(0), QStringLiteral("big.bin"));
    // Space is handled by the list that has the focus, so the click must have given it to the
    // column first.
    ASSERT_TRUE(column(0).isFirstResponder());
    QTest::keyClick(&column(0).outlineView(), Qt::Key_Space);
    ASSERT_TRUE(QuickLookController::isVisible());
    EXPECT_EQ(previewTitle(), "big.bin");

    // Above the main window, centred on it, in the dark look.
    QuickLookWindow& preview = QuickLookWindow::shared();
    EXPECT_EQ(preview.parentWidget(), assembly->window());
    EXPECT_TRUE(preview.isWindow());
    const QPoint offset = preview.frameGeometry().center() - assembly->window()->frameGeometry().center();
    // The Manhattan length adds both distances, so being off by 2 pixels across and 2 down still
    // passes; this leaves room for rounding and window frames.
    EXPECT_LE(offset.manhattanLength(), 4);
    EXPECT_LT(preview.grab().toImage().pixelColor(2, 2).lightness(), 60);

    // The open preview follows the selection.
    QTest::keyClick(&column(0).outlineView(), Qt::Key_Down);
    clock.runDue();
    EXPECT_EQ(previewTitle(), "inner");

    // Keys pressed in the preview window reach the list: Space closes it.
    QTest::keyClick(&preview, Qt::Key_Space);
    EXPECT_FALSE(QuickLookController::isVisible());
    QApplication::processEvents();
    clock.runDue();
    ASSERT_EQ(assembly->radialController()->selectedSectors().size(), 1u) << "the diagram keeps the selection";
    // Selecting another row would update an open preview; once closed, it must not be brought back
    // by that.
    clickRow(column(0), QStringLiteral("big.bin"));
    EXPECT_FALSE(QuickLookController::isVisible()) << "a closed preview stays closed";
}

TEST_F(MainWindowListCommandsTest, ASwitchToBiggestFilesByMouseFocusesTheListWhoseSpaceAndPreviewWork)
{
    // The column's selection is inner, yet the biggest-files list is expected to open on its own
    // first row, big.bin.
    clickRow(column(0), QStringLiteral("inner"));
    switchSegmentByMouse(1);
    BiggestTableView& table = *biggest().tableView();
    EXPECT_TRUE(table.hasFocus()) << "the list chosen takes the keys, not the switch";
    ASSERT_EQ(biggest().selectedRows(), QList<int> { 0 });
    EXPECT_EQ(biggest().itemAt(0)->name(), "big.bin");

    // Its own preview beside the rows, clear of the hint's place.
    ASSERT_NE(biggest().previewVC(), nullptr);
    EXPECT_TRUE(biggest().previewContainer()->isVisible());
    EXPECT_EQ(names(biggest().previewVC()->items()), QStringList { "big.bin" });
    // The table's right edge is mapped into the container's coordinates, because arrowLeft can be
    // compared with it only there.
    EXPECT_LE(table.mapTo(assembly->overview()->filesContainer(), QPoint(table.width(), 0)).x(),
        NoScannedVolumeViewController::arrowLeft);

    QTest::keyClick(&table, Qt::Key_Space);
    ASSERT_TRUE(QuickLookController::isVisible());
    EXPECT_EQ(previewTitle(), "big.bin");
    // One key press has to move two previews: the floating window's title and the embedded
    // preview's items both follow the new row.
    QTest::keyClick(&table, Qt::Key_Down);
    clock.runDue();
    EXPECT_EQ(previewTitle(), biggest().itemAt(1)->name());
    EXPECT_EQ(names(biggest().previewVC()->items()), QStringList { biggest().itemAt(1)->name() });
    QTest::keyClick(&table, Qt::Key_Space);
    EXPECT_FALSE(QuickLookController::isVisible());
}

// This relies on scanFavourite having moved the clock past the time in which double clicks are
// ignored. Without that the second press would not drill in.
TEST_F(MainWindowListCommandsTest, ADoubleClickOnAFolderRowDrillsTheDiagramIn)
{
    // A double click as the window system gives it: a click, then the second press.
    QWidget* rows = column(0).outlineView().viewport();
    QTest::mouseClick(rows, Qt::LeftButton, {}, rowCentre(column(0), "inner"));
    QTest::mouseDClick(rows, Qt::LeftButton, {}, rowCentre(column(0), "inner"));
    clock.runDue();
    EXPECT_TRUE(QTest::qWaitFor([&] { return diagramRootPath() == fav + "/inner"; }, 3000)) << diagramRootPath().toStdString();
}

TEST_F(MainWindowListCommandsTest, AColumnSelectionDrawsASelectedSectorAndTheHiddenListDoesNotOverrideIt)
{
    RadialView& diagram = *assembly->radialView();
    // The picture is taken before the click, so that what differs afterwards comes from the
    // selection.
    const QImage before = diagram.grab().toImage();
    clickRow(column(0), QStringLiteral("big.bin"));
    const auto& selected = assembly->radialController()->selectedSectors();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front()->item()->name(), "big.bin");
    const QImage after = diagram.grab().toImage();
    // The loop below reads both pictures at the same coordinates, so they must be of equal size.
    ASSERT_EQ(before.size(), after.size());
    int changed = 0;
    // Every second pixel in both directions is compared, a quarter of the picture. That is enough
    // to find a frame, and the threshold of 50 keeps a few stray pixels from passing as one.
    for (int y = 0; y < after.height(); y += 2) {
        for (int x = 0; x < after.width(); x += 2)
            changed += before.pixel(x, y) != after.pixel(x, y);
    }
    EXPECT_GT(changed, 50) << "the selected sector's frame is drawn";

    // The biggest-files list is not on view: its selection changes nothing in the diagram.
    biggest().selectRows({ 1 });
    clock.runDue();
    ASSERT_EQ(assembly->radialController()->selectedSectors().size(), 1u);
    EXPECT_EQ(assembly->radialController()->selectedSectors().front()->item()->name(), "big.bin");
}

TEST_F(MainWindowListCommandsTest, ARightClickOnAnUnselectedRowActsOnItAloneAndKeepsTheSelection)
{
    RecordingFileManager fileManager;
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-fm-52"));
    ASSERT_TRUE(bus.registerObject(
        QStringLiteral("/org/freedesktop/FileManager1"), &fileManager, QDBusConnection::ExportScriptableSlots));
    // The object is registered before the service name, so a caller that finds the name also finds
    // the object behind it.
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    // The column: the menu opens for "inner" alone while "big.bin" stays selected.
    clickRow(column(0), QStringLiteral("big.bin"));
    rightClick(column(0).outlineView().viewport(), rowCentre(column(0), "inner"));
    // Two lists are kept apart here: selectedItems still holds big.bin, while the menu asks its
    // own delegate method for its targets and gets inner.
    EXPECT_EQ(names(column(0).selectedItems()), QStringList { "big.bin" });
    FileContextMenuContoller& columnMenu = assembly->columnContextMenu()->menuController();
    ASSERT_TRUE(columnMenu.menu()->isVisible());
    EXPECT_EQ(names(*assembly->columnContextMenu()->fileContextMenuControllerGetSelectedItems()),
        QStringList { "inner" });
    QAction* quickLook = columnMenu.actionFor(FileContextMenuContoller::Command::quickLook);
    ASSERT_TRUE(quickLook && quickLook->isEnabled());
    quickLook->trigger();
    closePopups();
    EXPECT_TRUE(QuickLookController::isVisible());
    EXPECT_EQ(previewTitle(), "inner");
    // Closes the preview so that the second menu starts from the same state as the first.
    QuickLookController::sharedQuickLookController().closePreviewPanel();

    rightClick(column(0).outlineView().viewport(), rowCentre(column(0), "inner"));
    columnMenu.actionFor(FileContextMenuContoller::Command::getInformation)->trigger();
    closePopups();
    // The call arrives through the event loop and has to be waited for. A count of exactly one
    // also shows that the quick look command sent nothing to the file manager.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileManager.calls.size() == 1; }, 5000));
    EXPECT_EQ(fileManager.calls[0], "ShowItemProperties " + QUrl::fromLocalFile(fav + "/inner").toString());

    // Biggest Files: the same for its rows.
    switchSegmentByMouse(1);
    // Row 0 is selected from the switch, so the right click on row 1 lands on an unselected row,
    // as it did in the column.
    ASSERT_EQ(biggest().selectedRows(), QList<int> { 0 });
    rightClick(biggest().tableView()->viewport(), rowCentre(biggest(), 1));
    EXPECT_EQ(biggest().selectedRows(), QList<int> { 0 });
    FileContextMenuContoller& biggestMenu = biggest().menuController();
    ASSERT_TRUE(biggestMenu.menu()->isVisible());
    biggestMenu.actionFor(FileContextMenuContoller::Command::getInformation)->trigger();
    closePopups();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileManager.calls.size() == 2; }, 5000));
    EXPECT_EQ(fileManager.calls[1],
        "ShowItemProperties " + QUrl::fromLocalFile(biggest().itemAt(1)->getFullPath()).toString());

    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-fm-52"));
}

TEST_F(MainWindowListCommandsTest, AHiddenRowsInformationButtonShowsItsPopover)
{
    // The leading dot makes the file hidden, but it still has a row in the column.
    const int row = rowNamed(column(0), QStringLiteral(".secret.bin"));
    ASSERT_GE(row, 0);
    FolderOutlineView& view = column(0).outlineView();
    const QRect rect = view.visualRect(view.model()->index(row, 0));
    // The button is drawn inside the row and is reached by position: 16 pixels from the row's left
    // edge, at half its height.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 16, rect.center().y()));
    auto* popover = qobject_cast<Popover*>(QApplication::activePopupWidget());
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(popover->isShown());
}

TEST_F(MainWindowListCommandsTest, ANewColumnIsScrolledIntoViewAndTheColumnsFollowTheScan)
{
    QScrollArea& scroll = browser().scrollView();
    // With less room than two columns need, the second one cannot be fully in view unless the
    // panel scrolls.
    ASSERT_LT(scroll.viewport()->width(), 2 * OutlineListConrtoller::columnWidth) << "a narrow panel";
    clickRow(column(0), QStringLiteral("inner"));
    ASSERT_EQ(browser().numberOfColumns(), 2);
    const QRect second = column(1).geometry();
    const int shown = scroll.horizontalScrollBar()->value();
    // The scroll value plus the viewport's width is the right end of the visible stretch, measured
    // in the same coordinates as the column's geometry.
    EXPECT_GE(shown + scroll.viewport()->width(), second.right()) << "the new column is in view";

    // A progress step of the root's scan: the first column lists what the walk added.
    VolumeFolderProtocol* root = assembly->radialController()->rootItem()->getObject();
    auto* rootFolder = dynamic_cast<FolderSystemItem*>(root);
    ASSERT_NE(rootFolder, nullptr);
    const int rows = column(0).rowCount();
    // Passing rootFolder as the parent puts the new item under the scanned root, so the returned
    // item is not needed.
    FolderSystemItem::initWithPathSize("arrived", rootFolder, 0, false, 1, false, false);
    clock.advance(800);
    // Reports progress for the root by hand, as a running scan would. The first column must then
    // gain exactly one row without a click or a new scan.
    assembly->radialController()->UpdateRadialStructureDuringProcessByRoot(root);
    EXPECT_EQ(column(0).rowCount(), rows + 1);
    EXPECT_GE(rowNamed(column(0), QStringLiteral("arrived")), 0);
}

} // namespace

#include "MainWindowListCommandsTest.moc"
