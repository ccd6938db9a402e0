#include "AssembledWindowFixture.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/MainWindowCollectionFooter.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/app/PreferencesGeneralView.h"
#include "Space_Atlas/app/PreferencesGrantAccessView.h"
#include "Space_Atlas/app/PreferencesMainView.h"
#include "Space_Atlas/app/PreferencesWC.h"
#include "Space_Atlas/app/PreferencesWindow.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/OutlineColumnsController.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/controls/RemoveAndReviewButton.h"
#include "Space_Atlas/diagram/PanelController.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialGeometry.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/operations/RemoveListViewController.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/CSWalkOperation.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "Space_Atlas/scanning/CSTreeController.h"
#include "Space_Atlas/scanning/VolumeItemCellView.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/texts/ActionTypeContextMenuControllerLocalizable.h"
#include "VLCocoaPackage/Tabs.h"
#include "VLCommonCocoaControls/VLSelectionInfoPresenterImpl.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using Item = MainMenuController::Item;

using AssembledWindow = AssembledWindowFixture;

} // namespace

// The program's window: the menu bar at its top with the application's menus, the volume
// list with the home and the work folder, and a scan that ends with the columns beside the
// diagram.
TEST_F(AssembledWindow, IsTheProgramsWindowWithItsMenuBar)
{
    QMenuBar* bar = menu().mainMenu();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(window().isAncestorOf(bar));
    scanWork();
    QAbstractItemView& first = column(0);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.model()->rowCount(first.rootIndex()), 3);
    EXPECT_EQ(rowNamed(first, QStringLiteral("big.bin")), 0);
    EXPECT_EQ(rowNamed(first, QStringLiteral("docs")), 1);
}

// File ▸ Show in File Manager, Quick Look and Get Info act on the row the user selected, in
// whichever list it is; with the diagram focused they stay off.
TEST_F(AssembledWindow, FileMenuItemCommandsEnableForASelectedRow)
{
    scanWork();
    struct Case {
        const char* where;
        std::function<void()> select;
        bool enabled;
    };
    const Case cases[] = {
        { "a column row", [&] { clickRow(column(0), rowNamed(column(0), QStringLiteral("docs"))); }, true },
        { "a biggest-files row",
            [&] {
                assembly().overview()->segmentView()->setSelectedSegment(1);
                settle();
                clickRow(biggestTable(), 1);
            },
            true },
        { "a volume-list row", [&] { clickRow(volumeList(), volumeRowOf(m_home.home())); }, true },
        { "the diagram", [&] { clickAt(*assembly().views().radialView(), QPoint(4, 4)); },
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        c.select();
        withMenuOpen(Item::fileShowInFinder, [&](QMenu&) {
            for (Item item : { Item::fileShowInFinder, Item::fileQuickLook, Item::fileGetInfo })
                EXPECT_EQ(menu().action(item)->isEnabled(), c.enabled) << menu().action(item)->text().toStdString();
        });
    }
}

// The foot's main button starts the first scan: it shows while nothing is collected (only the
// size capsule hides), drawn on the panel, and its click starts the walk of the selected row.
TEST_F(AssembledWindow, StartScanningShowsWithAnEmptyCollection)
{
    MainWindowCollectionFooter& foot = *assembly().collectionArea().footer();
    RemoveAndReviewButton& button = *foot.mainActionButton();
    ASSERT_EQ(assembly().collection()->model().getCollectedCount(), 0);
    EXPECT_FALSE(foot.sizeController()->view()->isVisible());
    ASSERT_TRUE(button.isVisible());
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.title(), ActionTypeContextMenuControllerLocalizable::startScanButtonTitle());
    // Drawn: the button's face is not the panel behind it.
    const QImage shot = picture(window());
    const QRect face(button.mapTo(&window(), QPoint()), button.size());
    const QColor middle = shot.pixelColor(face.center());
    const QColor beside = shot.pixelColor(QPoint(face.left() - 6, face.center().y()));
    EXPECT_NE(middle, beside) << middle.name().toStdString();
    // Inside the window, below the lists.
    EXPECT_TRUE(window().rect().contains(face));

    clickRow(volumeList(), volumeRowOf(work()));
    clickAt(button);
    EXPECT_TRUE(assembly().treeController()->isProcessing());
    EXPECT_EQ(button.title(), ActionTypeContextMenuControllerLocalizable::stopScanButtonTitle());
}

// The main button reads the action of the root the diagram shows: after a root change to a
// row never scanned it starts a scan again, whatever was collected in another tree.
TEST_F(AssembledWindow, TheMainButtonFollowsTheDiagramsRoot)
{
    scanWork();
    DoCollectionController& collection = *assembly().collection();
    ASSERT_TRUE(collection.model().addItemsByFilePaths({ QFile::encodeName(pathIn(QStringLiteral("big.bin"))) }));
    settle();
    RemoveAndReviewButton& button = *assembly().collectionArea().footer()->mainActionButton();
    EXPECT_NE(button.title(), ActionTypeContextMenuControllerLocalizable::startScanButtonTitle());

    // The home row, never scanned: the selection slides to it, then the diagram shows it.
    clickRow(volumeList(), volumeRowOf(m_home.home()));
    settle(1000);
    RadialController& diagram = *assembly().radialController();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return diagram.rootItem() && !diagram.rootItem()->isScanned(); }, 3000));
    EXPECT_EQ(button.title(), ActionTypeContextMenuControllerLocalizable::startScanButtonTitle());
    EXPECT_TRUE(button.isEnabled());
}

// Ctrl+1 and Ctrl+2 in the preferences window switch its tabs; the main menu's View items on
// the same keys do not take them there.
TEST_F(AssembledWindow, CtrlTwoInPreferencesSwitchesTabs)
{
    pressKey(Qt::Key_Comma, Qt::ControlModifier);
    PreferencesWindow& preferences = *PreferencesWC::shared().window();
    ASSERT_TRUE(preferences.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preferences, 3000));
    PreferencesMainView& view = *PreferencesWC::shared().mainView();
    ASSERT_EQ(view.selectedTab(), PreferencesMainViewTab::general);
    const int segment = assembly().overview()->segmentView()->selectedSegment();

    pressKey(Qt::Key_2, Qt::ControlModifier, &preferences);
    EXPECT_EQ(view.selectedTab(), PreferencesMainViewTab::grantAccess);
    EXPECT_TRUE(view.grantAccessView()->isVisible());
    EXPECT_FALSE(view.generalView()->isVisible());
    pressKey(Qt::Key_1, Qt::ControlModifier, &preferences);
    EXPECT_EQ(view.selectedTab(), PreferencesMainViewTab::general);
    EXPECT_TRUE(view.generalView()->isVisible());
    EXPECT_EQ(assembly().overview()->segmentView()->selectedSegment(), segment);

    // Back in the main window the same keys switch its lists.
    preferences.close();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), 3000));
    scanWork();
    pressKey(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(assembly().overview()->segmentView()->selectedSegment(), 1);
}

// A sheet asked for over the window while the review sheet is shown (the rate pages after a
// removal) waits until the review sheet has gone.
TEST_F(AssembledWindow, ARatePageWaitsBehindTheReviewSheet)
{
    scanWork();
    DoCollectionController& collection = *assembly().collection();
    ASSERT_TRUE(collection.model().addItemsByFilePaths({ QFile::encodeName(pathIn(QStringLiteral("big.bin"))) }));
    settle();
    clickAt(*assembly().collectionArea().footer()->mainActionButton());
    ASSERT_TRUE(collection.commands().isReviewWindowVisible());

    auto* ratePage = new QWidget;
    ratePage->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> page(ratePage);
    bool ended = false;
    Tabs::vl_beginSheet(&window(), ratePage, [&ended] { ended = true; });
    settle();
    EXPECT_FALSE(page->isVisible());

    auto* sheet = window().findChild<QDialog*>(QStringLiteral("RemoveListSheet"));
    ASSERT_NE(sheet, nullptr);
    auto* review = sheet->findChild<RemoveListViewController*>();
    ASSERT_NE(review, nullptr);
    clickAt(*review->closeButton());
    EXPECT_FALSE(collection.commands().isReviewWindowVisible());
    ASSERT_TRUE(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->isVisible(); }, 3000));
    Tabs::vl_endSheet(ratePage);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 3000));
}

// File ▸ Scan starts and stops the scan: it reads "Stop Scanning" while a walk runs, and it
// and Scan Custom Folder are off while the review sheet is shown.
TEST_F(AssembledWindow, FileScanReadsStopScanningDuringAScan)
{
    struct State {
        QString scan;
        bool scanEnabled;
        bool customEnabled;
    };
    const auto fileMenu = [&] {
        State state;
        withMenuOpen(Item::scan, [&](QMenu&) {
            state = { menu().action(Item::scan)->text(), menu().action(Item::scan)->isEnabled(),
                menu().action(Item::scanCustomFolder)->isEnabled() };
        });
        return state;
    };
    const QString scan = menu().action(Item::scan)->text();
    State idle = fileMenu();
    EXPECT_EQ(idle.scan, scan);
    EXPECT_TRUE(idle.scanEnabled);
    EXPECT_TRUE(idle.customEnabled);

    startScanOfWork();
    ASSERT_TRUE(assembly().treeController()->isProcessing());
    State scanning = fileMenu();
    EXPECT_EQ(scanning.scan, QStringLiteral("Stop Scanning"));
    EXPECT_TRUE(scanning.scanEnabled);
    EXPECT_FALSE(scanning.customEnabled);
    // The item stops the walk.
    menu().action(Item::scan)->trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return assembly().treeController()->dirwalker()->currentOperation()->isEnded(); }, 10'000));
    settle(1000);
    EXPECT_FALSE(assembly().treeController()->isProcessing());
    EXPECT_EQ(fileMenu().scan, scan);

    scanWork();
    ASSERT_TRUE(assembly().collection()->model().addItemsByFilePaths({ QFile::encodeName(pathIn(QStringLiteral("big.bin"))) }));
    settle();
    clickAt(*assembly().collectionArea().footer()->mainActionButton());
    ASSERT_TRUE(assembly().collection()->commands().isReviewWindowVisible());
    // The sheet keeps the pointer off the window's menu bar; the items are off, and their
    // keys, pressed in the sheet, start no scan.
    EXPECT_FALSE(menu().validateMenuItem(menu().action(Item::scan)));
    EXPECT_FALSE(menu().validateMenuItem(menu().action(Item::scanCustomFolder)));
    auto* sheet = window().findChild<QDialog*>(QStringLiteral("RemoveListSheet"));
    ASSERT_NE(sheet, nullptr);
    pressKey(Qt::Key_R, Qt::ControlModifier, sheet);
    EXPECT_FALSE(assembly().treeController()->isProcessing());
    EXPECT_TRUE(assembly().collection()->commands().isReviewWindowVisible());
}

// Pointing at the ring of a folder row never scanned: the hint counts the entries the folder
// holds, hidden ones included.
TEST_F(AssembledWindow, TheHintOfAnUnscannedFolderCountsItsEntries)
{
    clickRow(volumeList(), volumeRowOf(work()));
    settle(1000);
    RadialController& diagram = *assembly().radialController();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return diagram.rootItem() && diagram.rootItem()->getFullPath() == work(); }, 3000));
    ASSERT_TRUE(diagram.rootItem()->isNotScannedFolder());
    {
        QFile hidden(pathIn(QStringLiteral(".hidden")));
        ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
    }

    const RadialGeometry geometry = diagram.scene().geometry();
    ASSERT_GE(geometry.subLevels, 1);
    const float radius = (geometry.ringRadius(0) + geometry.ringRadius(1)) / 2;
    const QPointF onRing = geometry.pointAt(radius, float(geometry.rotationRadians + 0.5));
    const QPoint at = assembly().views().radialView()->mapTo(&window(), onRing.toPoint());
    moveTo(at);
    PanelController& hint = *assembly().diagram().hintPanel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint.isShown(); }, 3000));
    EXPECT_EQ(hint.sizeCaption(), QStringLiteral("Items:"));
    // big.bin, docs, media and .hidden.
    EXPECT_EQ(hint.sizeText(), QStringLiteral("4"));
}

// The volume list draws each row's own image: the home folder's house differs from a plain
// folder's image.
TEST_F(AssembledWindow, VolumeListRowsShowTheImagesOfTheirFolders)
{
    const int homeRow = volumeRowOf(m_home.home());
    const int workRow = volumeRowOf(work());
    ASSERT_GE(homeRow, 0);
    ASSERT_GE(workRow, 0);
    const auto iconOf = [&](int row) {
        auto* cell = qobject_cast<VolumeItemCellView*>(volumeList().indexWidget(volumeList().model()->index(row, 0)));
        EXPECT_NE(cell, nullptr) << "row " << row;
        if (!cell)
            return QImage();
        QWidget* icon = cell->iconImgView();
        const QRect area(icon->mapTo(&window(), QPoint(0, 0)), icon->size());
        return picture(window()).copy(area);
    };
    const QImage home = iconOf(homeRow);
    const QImage plain = iconOf(workRow);
    ASSERT_FALSE(home.isNull());
    ASSERT_FALSE(plain.isNull());
    for (const QImage* icon : { &home, &plain })
        EXPECT_LT(shareOfColor(*icon, icon->pixelColor(0, 0), 8), 0.9) << "the icon is drawn";
    EXPECT_NE(home, plain);
}
