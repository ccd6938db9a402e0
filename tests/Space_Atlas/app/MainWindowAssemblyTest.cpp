/*
 * Runs the assembled main window with a real folder scan and checks what the user would see:
 * wiring, live resizing, layout, the sunburst, the lists and the collection with its review sheet.
 * Two kinds of time are at work. The folder walk, animations and window events run in real time
 * and are awaited with QTest::qWaitFor, while the controllers' timers sit on a FakeScheduler and
 * move only when a test calls advance or runDue. A typical test therefore starts a scan, waits for
 * the walk, advances the clock and only then looks at widgets. Geometry is compared in window
 * coordinates, and some checks read pixels from grabbed pictures.
 */
#include "support/FakeScheduler.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/DiagramScanCommands.h"
#include "Space_Atlas/app/MainMenuCollectionTargets.h"
#include "Space_Atlas/app/MainMenuController.h"
#include "Space_Atlas/app/MainWindowAssembly.h"
#include "Space_Atlas/app/MainWindowCollectionFooter.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/app/PanelWidthConstraint.h"
#include "Space_Atlas/app/ResizePanelView.h"
#include "Space_Atlas/app/ScanResultsPage.h"
#include "Space_Atlas/app/WindowLiveResizeWatcher.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/BiggestFilesList.h"
#include "Space_Atlas/browser/BiggestFilesPane.h"
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/browser/OutlineColumnsController.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/controls/FlashingLabel.h"
#include "Space_Atlas/controls/RemoveAndReviewButton.h"
#include "Space_Atlas/diagram/DiagramBackgroundView.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/operations/ActionTypeContextMenuController.h"
#include "Space_Atlas/operations/CollectionDropView.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionFooterController.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/operations/DoCollectionCurrentOperationListener.h"
#include "Space_Atlas/operations/RemoveListViewController.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/CSWalkOperation.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scan/PathsGenerator.h"
#include "Space_Atlas/scan/PurgeableSpaceCleaner.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scanning/AttributedTextField.h"
#include "Space_Atlas/scanning/FilesDraggableView.h"
#include "Space_Atlas/scanning/PMProgressIndicator.h"
#include "Space_Atlas/scanning/VCGProgressIndicator.h"
#include "Space_Atlas/scanning/VolumeGeneralInfoView.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "VLCocoaPackage/CustomControlButton.h"
#include "VLCommonCocoaControls/VLSelectionInfoPresenterImpl.h"
#include "platform/Sound.h"
#include "platform/UserDefaults.h"
#include "support/TempTree.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Takes the place of the process-wide sound sink so that the tests make no noise.
struct MutedSound : platform::SoundSink {
    void play(const QString&) override { }
};

// The whole main window over a temp home, a favourite folder and no volumes, with the
// controllers' timers on a fake clock.
struct MainWindowAssemblyTest : ::testing::Test {
    // The order of these members matters: defaults needs store, settings needs defaults, and paths
    // needs home. Each is built from one declared above it.
    testsupport::TempHome home;
    testsupport::TempTree tree;
    QTemporaryDir store;
    platform::UserDefaults defaults { store.filePath(QStringLiteral("defaults.json")) };
    RateDialogDefaults settings { defaults };
    PathsGenerator paths { QStringLiteral("ann"), home.home() };
    // The assembly gets a plain pointer to this clock, so it is declared first and outlives the
    // assembly.
    FakeScheduler clock;
    // setSink returns the sink it replaces, which TearDown puts back. The muted one is in place
    // from construction, before SetUp builds the window.
    std::shared_ptr<platform::SoundSink> previousSound
        = platform::Sound::setSink(std::make_shared<MutedSound>());
    std::unique_ptr<MainWindowAssembly> assembly;
    QString fav;
    // SetUp writes this to the defaults. A derived fixture can change it in its constructor, which
    // runs before SetUp.
    double storedPanelWidth = 360.0;

    void SetUp() override
    {
        fav = tree.mkdir(QStringLiteral("fav"));
        // The sizes differ clearly so that the order by size is certain: of 800,000 bytes, big.bin
        // has three quarters and small.bin, one folder deeper, one quarter.
        tree.file(QStringLiteral("fav/big.bin"), 600'000);
        tree.file(QStringLiteral("fav/inner/small.bin"), 200'000);
        // Both defaults are written before the assembly is built, so that it finds them when it
        // starts.
        defaults.setStringList(QStringLiteral("FFolders"), { home.home(), fav });
        defaults.setDouble(ResizePanelView::savePanelWidthKey, storedPanelWidth);

        // The environment carries addresses of fixture members, which is why they are members and
        // not locals of SetUp.
        CSTreeController::Environment environment;
        environment.scheduler = &clock;
        environment.settings = &settings;
        environment.paths = &paths;
        // The callbacks deliver an empty volume list and no sizes, so the disks of the machine
        // running the test do not get into the table.
        environment.volumes = std::make_shared<MountedVolumes>([] { return QByteArray(); },
            [](const QString&) { return std::optional<MountedVolumes::Sizes>(); }, QStringLiteral("/none"),
            QStringLiteral("/none"));
        assembly = std::make_unique<MainWindowAssembly>(environment, &defaults);
        assembly->awakeFromNib();
        assembly->window()->resize(1280, 800);
        assembly->window()->show();
        // Lets the show and resize events through, so that the tests start from a window that is
        // laid out.
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The window goes first, while the sound is still muted; the fixture members it points to
        // are destroyed only after TearDown.
        assembly.reset();
        platform::Sound::setSink(previousSound);
    }

    // Scans the favourite folder to its finished result.
    void scanFavourite()
    {
        assembly->scanCommands()->startScanFolder(QFile::encodeName(fav));
        // Hides the fixture's `tree`, the temp folder, for the rest of this function.
        CSTreeController& tree = *assembly->treeController();
        // The end of the walk and the end of its operation are awaited separately, as the first
        // does not imply the second.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tree.isFinishingWalk(); }, 10'000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return tree.dirwalker()->currentOperation()->isEnded(); }, 10'000));
        // Runs the controllers' timers up to one second ahead. It has to follow the waits: real
        // time does not move this clock, so work left to a timer would still be pending.
        clock.advance(1000);
        // The change to the results page is animated in real time, so it needs a wait of its own
        // before widths and positions can be trusted.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !assembly->overview()->isAnimating(); }, 3000));
        QApplication::processEvents();
    }
};

TEST_F(MainWindowAssemblyTest, ViewsAndControllersAreWired)
{
    // The width comes from the 360.0 stored in the defaults by SetUp, so this also shows that the
    // saved panel width is restored.
    EXPECT_EQ(assembly->views().sidePanel()->width(), 360);
    EXPECT_EQ(assembly->views().resizeHandle()->constraint()->panel(), assembly->views().sidePanel());
    // The controller is cast to the delegate type so that two shared pointers of the same type are
    // compared.
    EXPECT_EQ(assembly->views().dropView()->delegate(),
        std::static_pointer_cast<FilesDraggableViewDelegate>(assembly->treeController()));
    EXPECT_EQ(assembly->window()->windowTitle(), PromoManager::getAppName());
    EXPECT_TRUE(assembly->views().sidePanel()->isAncestorOf(assembly->overview()));
    EXPECT_EQ(assembly->views().radialView()->controller(), assembly->radialController().get());
}

TEST_F(MainWindowAssemblyTest, TheDiagramsStatusLabelFollowsTheCollectionsCommandsAndTheCleaner)
{
    RadialController& diagram = *assembly->radialController();
    // The cast matters: a base class part may lie at another address than the whole object, so
    // both sides must be pointers to the listener type.
    EXPECT_EQ(assembly->diagram().purgeableSpaceCleaner()->listener().get(),
        static_cast<PurgeableSpaceCleanerListener*>(&fileUpdatesOf(diagram)));
    FlashingLabel* label = fileUpdatesOf(diagram).freeingUpPurgeableSpaceLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isHidden());
    const auto commands = assembly->collection()->commands().currentOperationListener();
    ASSERT_NE(commands, nullptr);
    // Calls the listener directly, so the label's reaction is tested without removing any file.
    commands->doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState::removing);
    EXPECT_EQ(label->currentState(), 2);
    EXPECT_FALSE(label->isHidden());
    commands->doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState::none);
    EXPECT_TRUE(label->isHidden());
}

TEST_F(MainWindowAssemblyTest, TheDiagramHearsLiveResizesOfTheWindowAndTheSidePanel)
{
    RadialController& diagram = *assembly->radialController();
    ASSERT_FALSE(scanDisplayOf(diagram).isLiveResizing());

    // A resize from code counts as live as well. It ends only when no further resize has come for
    // the settle time, which the fake clock supplies in one step.
    assembly->window()->resize(1200, 780);
    QApplication::processEvents();
    EXPECT_TRUE(scanDisplayOf(diagram).isLiveResizing());
    clock.advance(WindowLiveResizeWatcher::settleMilliseconds);
    EXPECT_FALSE(scanDisplayOf(diagram).isLiveResizing());

    ResizePanelView* handle = assembly->views().resizeHandle();
    EXPECT_EQ(handle->delegate().get(), static_cast<ResizePanelViewDelegate*>(&scanDisplayOf(diagram)));
    const QPoint middle = handle->rect().center();
    // Pressing the handle is enough to begin a live resize, without any movement, and releasing it
    // ends the resize at once, with no settle time.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_TRUE(scanDisplayOf(diagram).isLiveResizing());
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_FALSE(scanDisplayOf(diagram).isLiveResizing());
}

TEST_F(MainWindowAssemblyTest, TheDiagramLiesOverItsBackgroundPicture)
{
    DiagramBackgroundView* background = assembly->views().diagramBackground();
    EXPECT_EQ(scanDisplayOf(*assembly->radialController()).background().panel(), background);
    EXPECT_NE(background->image(), nullptr);
    EXPECT_EQ(background->geometry(), assembly->views().radialView()->geometry());
    // The diagram takes the pointer: the picture is below it.
    const QPoint centre = assembly->views().radialView()->geometry().center();
    // childAt gives the topmost child at a point. Equal geometry alone would not tell which of the
    // two siblings is in front.
    EXPECT_EQ(background->parentWidget()->childAt(centre), assembly->views().radialView());
}

// Clicks through the window, as the pointer does: the press goes to whatever view is on top.
void clickThroughWindow(QWidget& window, QWidget& target)
{
    // The click goes to the native window and Qt finds the widget under the point. Sent straight
    // to the target, it would arrive even if another view covered the button, which is what this
    // helper is meant to catch.
    const QPoint centre = target.mapTo(&window, target.rect().center());
    ASSERT_EQ(window.childAt(centre), &target) << "another view lies over it";
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
    QApplication::processEvents();
}

TEST_F(MainWindowAssemblyTest, TheWindowsOwnButtonsTakeTheirClicks)
{
    AppMainWindow& window = *assembly->window();
    using Kind = WindowWithCustomControls::WindowButton;
    window.activateWindow();
    // Activation is up to the window system and may come late, so it is awaited before the pointer
    // checks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000));

    // Hovered, each shows its glyph.
    for (Kind kind : { Kind::Close, Kind::Miniaturize, Kind::Zoom }) {
        CustomControlButton* button = window.button(kind);
        // Moves the real pointer, so the hover state comes about through enter events as it does
        // for a user.
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        QApplication::processEvents();
        EXPECT_TRUE(button->isHovered()) << int(kind);
        EXPECT_EQ(button->image(), button->hoveredImage()) << int(kind);
    }
    QCursor::setPos(QPoint(2, 2));

    // Zoom maximises; full screen stays on its own key.
    clickThroughWindow(window, *window.button(Kind::Zoom));
    EXPECT_TRUE(window.isMaximized());
    EXPECT_FALSE(window.isFullScreen());
    // Back to the normal state before the next button, so that each click starts from the same
    // window state.
    window.showNormal();
    QApplication::processEvents();

    clickThroughWindow(window, *window.button(Kind::Miniaturize));
    EXPECT_TRUE(window.isMinimized());
    window.showNormal();
    QApplication::processEvents();

    // Closing the last window quits the program (the application delegate's setting); the
    // test binary must go on.
    const bool quits = QApplication::quitOnLastWindowClosed();
    // This setting belongs to the whole process, so the earlier value is kept and put back for the
    // tests that follow.
    QApplication::setQuitOnLastWindowClosed(false);
    clickThroughWindow(window, *window.button(Kind::Close));
    EXPECT_FALSE(window.isVisible());
    QApplication::setQuitOnLastWindowClosed(quits);
}

TEST_F(MainWindowAssemblyTest, TheScanLineShowsTheBarTheTimeTheSpinnerAndTheCountOnlyDuringAWalk)
{
    // Gives the visibility in a fixed order: bar, time, spinner, count. Comparing the whole list
    // shows in one message which of them is wrong.
    const auto shown = [&] {
        const MainWindowViews& views = assembly->views();
        return QList<bool> { views.dockProgress()->isVisible(), views.progressText()->isVisible(),
            views.spinner()->isVisible(), views.status()->isVisible() };
    };
    EXPECT_EQ(shown(), (QList<bool> { false, false, false, false }));
    assembly->scanCommands()->startScanFolder(QFile::encodeName(fav));
    // Read with no event processing in between: the four views must appear within the start call
    // itself.
    EXPECT_EQ(shown(), (QList<bool> { true, true, true, true }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return assembly->treeController()->isFinishingWalk(); }, 10'000));
    // The walk is over, but the scan line is cleared only after the timers on the fake clock have
    // run.
    clock.advance(1000);
    ASSERT_FALSE(assembly->treeController()->isProcessing());
    EXPECT_EQ(shown(), (QList<bool> { false, false, false, false }));
}

// Stores a panel width that does not fit beside the diagram in most of the tested windows, so the
// panel has to give way.
struct WidePanelTest : MainWindowAssemblyTest {
    WidePanelTest() { storedPanelWidth = 900.0; }
};

TEST_F(WidePanelTest, TheDiagramStaysWholeBesideTheSidePanelAtEveryWindowSize)
{
    AppMainWindow& window = *assembly->window();
    EXPECT_EQ(
        window.minimumSize(), QSize(MainWindowViews::minimumWidth, MainWindowViews::minimumHeight));
    // A scan, so that the diagram has rings to cover.
    assembly->scanCommands()->startScanFolder(QFile::encodeName(fav));
    ASSERT_TRUE(QTest::qWaitFor([&] { return assembly->treeController()->isFinishingWalk(); }, 10'000));
    clock.advance(1000);
    ASSERT_FALSE(assembly->treeController()->isProcessing());

    struct Case {
        QSize window;
        int panel;
    };
    // The panel gets the smaller of the stored 900 and the window width less 712. So 1023 gives
    // 311, 1280 gives 568 and 1100 gives 388, while 1700 would leave 988 and the stored 900
    // applies. The wide row after narrow ones also shows that squeezing the panel does not lose
    // the stored width.
    const Case cases[] = {
        { QSize(100, 100), 311 }, // held at the minimum, 1023 x 600
        { QSize(1280, 800), 1280 - 712 },
        { QSize(1700, 900), 900 },
        { QSize(1100, 700), 1100 - 712 },
    };
    for (const Case& c : cases) {
        window.resize(c.window);
        QApplication::processEvents();
        // A resize can post layout requests for nested widgets; they are delivered here so that
        // the positions read below are final.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        const QRect inWindow = window.rect();
        const auto placed
            = [&](const QWidget* view) { return QRect(view->mapTo(&window, QPoint()), view->size()); };
        const QRect list = placed(assembly->views().volumesTable());
        const QRect diagram = placed(assembly->views().radialView());
        const QRect handle = placed(assembly->views().resizeHandle());
        const QRect panel = placed(assembly->views().sidePanel());
        // Prints the size the window really has, which for the first row is the minimum and not
        // the 100 x 100 asked for.
        SCOPED_TRACE(testing::Message() << window.width() << "x" << window.height());
        EXPECT_EQ(panel.width(), c.panel);
        EXPECT_GE(diagram.width(), MainWindowViews::diagramMinimumSide);
        EXPECT_GE(diagram.height(), MainWindowViews::diagramMinimumSide);
        // QRect::right() is the last column inside the rectangle, left + width - 1. Views that
        // touch therefore give a right edge one less than the neighbour's left edge, which passes.
        EXPECT_LE(list.right(), diagram.left());
        EXPECT_LE(diagram.right(), handle.left());
        EXPECT_LE(handle.right(), panel.left());
        EXPECT_TRUE(inWindow.contains(panel));
        EXPECT_TRUE(inWindow.contains(diagram));

        // The diagram's ring nearest the panel shows in the window's own picture.
        const RadialGeometry geometry = assembly->radialController()->scene().geometry();
        // Halfway between the first two ring radii, so the sample falls in the middle of the first
        // ring and not on an outline.
        const float radius = (geometry.ringRadius(0) + geometry.ringRadius(1)) / 2;
        // Tries the circle in steps of one degree and keeps the point furthest right, where a
        // panel lying over the diagram would cover it first. Searching spares the test from
        // assuming how the diagram is rotated.
        QPointF rightmost = geometry.pointAt(radius, 0);
        for (int step = 1; step < 360; ++step) {
            const QPointF point = geometry.pointAt(radius, float(step * std::numbers::pi / 180));
            if (point.x() > rightmost.x())
                rightmost = point;
        }
        // The view drawn alone is the reference, and the window's picture shows what is left of it
        // with all neighbours drawn. Points are multiplied by the pixel ratio because a grabbed
        // picture is in device pixels: at ratio 2, point 50 is pixel 100.
        const QImage own = assembly->views().radialView()->grab().toImage();
        const QImage whole = window.grab().toImage();
        const QColor ring = own.pixelColor((rightmost * own.devicePixelRatio()).toPoint());
        const QPoint atWindow = assembly->views().radialView()->mapTo(&window, rightmost.toPoint());
        const QColor seen = whole.pixelColor(atWindow * whole.devicePixelRatio());
        // Makes sure that the reference pixel is a coloured ring. Without this, two equal pixels
        // of background would pass the comparison below.
        EXPECT_GT(ring.hsvSaturation(), 120) << ring.name().toStdString();
        EXPECT_EQ(seen, ring) << seen.name().toStdString();
    }
}

TEST_F(MainWindowAssemblyTest, AScanRequestEndsWithTheFinishedSunburst)
{
    assembly->scanCommands()->startScanFolder(QFile::encodeName(fav));
    CSTreeController& tree = *assembly->treeController();
    // The scanned path is known as soon as the request is made, and the results page already shows
    // while the walk is running.
    EXPECT_EQ(tree.getProcessingVol(), fav);
    EXPECT_TRUE(assembly->overview()->showsResults());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.isFinishingWalk(); }, 10'000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.dirwalker()->currentOperation()->isEnded(); }, 10'000));
    clock.advance(1000);
    ASSERT_FALSE(tree.isProcessing());

    // The scan must have put the folder into the volumes table and selected its row; the diagram's
    // root is then compared with that row's result by address, not by path.
    const std::shared_ptr<TopLevelItem> row = assembly->volumesController()->getObjectForSelectedRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getPath(), fav);
    EXPECT_EQ(assembly->radialController()->rootItem(),
        static_cast<VolumeFolderProtocol*>(row->scannedRoot().get()));
    EXPECT_EQ(
        assembly->overview()->resultsPage()->header()->itemNameLabel()->stringValue(), QStringLiteral("fav"));

    // The first ring holds the bigger file, in colour, where the background is dark and grey.
    RadialController& diagram = *assembly->radialController();
    const RadialGeometry geometry = diagram.scene().geometry();
    ASSERT_GE(geometry.subLevels, 1);
    const float radius = (geometry.ringRadius(0) + geometry.ringRadius(1)) / 2;
    // Steps 0.3 radians, about 17 degrees, away from the diagram's start angle so that the sample
    // does not fall on the edge between two sectors.
    const QPointF point = geometry.pointAt(radius, float(geometry.rotationRadians - 0.3));
    const QImage picture = assembly->views().radialView()->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QColor ring = picture.pixelColor((point * ratio).toPoint());
    // A corner of the square view lies outside the circle, so it shows plain background for
    // comparison.
    const QColor corner = picture.pixelColor(2, 2);
    EXPECT_GT(ring.hsvSaturation(), 120) << ring.name().toStdString();
    EXPECT_LT(corner.hsvSaturation(), 120) << corner.name().toStdString();
}

TEST_F(MainWindowAssemblyTest, AfterAScanTheListsStandBesideTheSunburst)
{
    scanFavourite();

    NoScannedVolumeViewController& overview = *assembly->overview();
    ASSERT_TRUE(overview.showsResults());
    QWidget* folders = overview.resultsPage()->visibleList();
    ASSERT_NE(folders, nullptr);
    EXPECT_TRUE(folders->isVisible());
    const auto* browser = qobject_cast<const OutlineColumnsController*>(folders);
    // The cast doubles as a check that the column browser is the list shown first.
    ASSERT_NE(browser, nullptr) << "the column browser";
    ASSERT_NE(browser->strip().rootColumn(), nullptr);
    // Direct children only: small.bin lies inside inner and adds no row here.
    EXPECT_EQ(browser->strip().rootColumn()->outlineView().model()->rowCount(), 2) << "big.bin and inner";
    QWidget& window = *assembly->window();
    const RadialView& radial = *assembly->views().radialView();
    const QRect diagram(radial.mapTo(&window, QPoint()), radial.size());
    const QRect list(folders->mapTo(&window, QPoint()), folders->size());
    EXPECT_LE(diagram.right(), list.left());
    EXPECT_GT(list.height(), 200);

    // The biggest files of the result, biggest first, fed by the walk; the diagram's command
    // switches to them.
    assembly->scanCommands()->switch2BiggestTable();
    // The command has to move the segment control, the list proxy and the visible page together;
    // each is checked, since one could change without the others.
    EXPECT_EQ(overview.segmentView()->selectedSegment(), 1);
    EXPECT_EQ(assembly->lists().listProxy()->activeType(), ActiveControllerType::biggest);
    const BiggestFilesController& biggest = *overview.biggestVC();
    EXPECT_EQ(overview.resultsPage()->visibleList(), biggest.view());
    ASSERT_NE(biggest.list()->displayFiles(), nullptr);
    // Files from all depths are listed and folders are not, so small.bin counts here although the
    // column browser showed inner in its place.
    ASSERT_EQ(biggest.list()->displayFiles()->size(), 2u);
    EXPECT_EQ(biggest.list()->displayFiles()->front()->name(), QStringLiteral("big.bin"));
    EXPECT_TRUE(biggest.view()->isVisible());
}

// Below the lists the side panel shows the collected items' size and count; the capsule hides
// while nothing is collected and gives its place to the drop area during an item drag. The
// review sheet over the window carries the same numbers in its bottom bar.
TEST_F(MainWindowAssemblyTest, TheSidePanelFootAndTheSheetFollowTheCollection)
{
    scanFavourite();
    ASSERT_FALSE(assembly->treeController()->isProcessing());
    DoCollectionController& collection = *assembly->collection();
    MainWindowCollectionFooter& foot = *assembly->collectionArea().footer();
    VLSelectionInfoPresenterImpl& capsule = *foot.sizeController();
    EXPECT_TRUE(capsule.view()->isHidden());
    EXPECT_TRUE(foot.mainActionButton()->isVisible());
    // A figure is shown as two texts, the number and its unit or noun. These helpers read them
    // apart.
    const auto value
        = [](VLFilesSizePresenterImpl& figure) { return figure.valueAttributedString().string(); };
    const auto word
        = [](VLFilesSizePresenterImpl& figure) { return figure.metrixAttributedString().string(); };

    ASSERT_TRUE(collection.model().addItemsByFilePaths({ QFile::encodeName(fav + QStringLiteral("/big.bin")), QFile::encodeName(fav + QStringLiteral("/inner/small.bin")) }));
    // The collection's views are updated through the fake clock, so due work is run first and the
    // resulting layout events are handled after it.
    clock.runDue();
    QApplication::processEvents();
    EXPECT_TRUE(foot.view()->isVisible());
    EXPECT_TRUE(capsule.view()->isVisible());
    EXPECT_FALSE(foot.dropView()->isVisible());
    // The files' sizes on the disk: 800,000 bytes in whole blocks.
    ASSERT_GE(collection.model().getTotalSize(), 800'000);
    // Number, space and unit together must equal the text made by Geometrics, so the test does not
    // fix a number that depends on the block size.
    EXPECT_EQ(value(capsule.sizePresenter()) + QLatin1Char(' ') + word(capsule.sizePresenter()),
        Geometrics::convertToStringFromFileSize(collection.model().getTotalSize()));
    EXPECT_EQ(word(capsule.sizePresenter()), QStringLiteral("KB"));
    EXPECT_EQ(value(capsule.countPresenter()), QStringLiteral("2"));
    EXPECT_EQ(word(capsule.countPresenter()), QStringLiteral("Items"));

    // In the side panel, under the lists, and drawn: the capsule's outline stands out from
    // the panel around it.
    QWidget& window = *assembly->window();
    const auto placed = [&window](const QWidget* widget) {
        return QRect(widget->mapTo(&window, QPoint()), widget->size());
    };
    const QRect footRect = placed(foot.view());
    ASSERT_NE(assembly->overview()->resultsPage()->visibleList(), nullptr);
    EXPECT_TRUE(placed(assembly->views().sidePanel()).contains(footRect));
    EXPECT_GE(footRect.top(), placed(assembly->overview()->resultsPage()->visibleList()).bottom());
    const QImage picture = window.grab().toImage();
    const QRect capsuleRect = placed(capsule.view());
    const qreal ratio = picture.devicePixelRatio();
    // One sample lies 20 pixels inside the capsule's left edge and one 4 pixels outside it, at the
    // same height. Equal colours would mean that the capsule has its place but is not drawn.
    const QPoint inside = QPoint(capsuleRect.left() + 20, capsuleRect.center().y());
    const QPoint beside = QPoint(capsuleRect.left() - 4, capsuleRect.center().y());
    EXPECT_NE(picture.pixelColor(inside * ratio), picture.pixelColor(beside * ratio));

    // An item drag: the drop area takes the capsule's place, and gives it back after.
    collection.footer().setIsDragging(true);
    QApplication::processEvents();
    EXPECT_TRUE(foot.dropView()->isVisible());
    EXPECT_FALSE(foot.selectedInfoContainer()->isVisible());
    // Compared with the foot as measured before the drag: the drop area must fit into the old
    // place and not push the foot larger.
    EXPECT_TRUE(footRect.contains(placed(foot.dropView())));
    collection.footer().setIsDragging(false);
    // No events are handled in between, so ending the drag must swap the two views back
    // immediately.
    EXPECT_FALSE(foot.dropView()->isVisible());
    EXPECT_TRUE(capsule.view()->isVisible());

    // The review sheet over the window shows the collection's numbers in its bottom bar.
    collection.actionTypeMenuController().setAction(CollectionAction::remove);
    ASSERT_TRUE(collection.commands().isReviewWindowVisible());
    // The sheet is a child of the main window and is found by its object name.
    auto* sheet = window.findChild<QDialog*>(QStringLiteral("RemoveListSheet"));
    ASSERT_NE(sheet, nullptr);
    auto* sheetView = sheet->findChild<RemoveListViewController*>();
    ASSERT_NE(sheetView, nullptr);
    auto* sheetCapsule = sheetView->sizeContainerView()->findChild<VLSelectionInfoViewController*>();
    ASSERT_NE(sheetCapsule, nullptr);
    EXPECT_TRUE(sheetCapsule->isVisible());
    sheetView->closeButton()->click();
    QApplication::processEvents();
    EXPECT_FALSE(collection.commands().isReviewWindowVisible());

    // Nothing collected: no capsule, and the lists take its room back; the buttons stay.
    const int footHeight = foot.view()->height();
    collection.model().doEraseCollection();
    clock.runDue();
    QApplication::processEvents();
    EXPECT_TRUE(capsule.view()->isHidden());
    EXPECT_TRUE(foot.mainActionButton()->isVisible());
    EXPECT_LT(foot.view()->height(), footHeight);
}

// Below the foot's capsule stand the collection's main button and the action chooser: the
// button reads the chosen action's review, and a click on it opens the sheet of that action.
TEST_F(MainWindowAssemblyTest, TheMainButtonBelowTheCapsuleOpensTheSheetOfTheChosenAction)
{
    scanFavourite();
    DoCollectionController& collection = *assembly->collection();
    MainWindowCollectionFooter& foot = *assembly->collectionArea().footer();
    RemoveAndReviewButton& button = *foot.mainActionButton();
    // Copy was chosen in an earlier run.
    defaults.setInteger(ActionTypeContextMenuController::actionKey, int(CollectionAction::copy));
    ASSERT_TRUE(collection.model().addItemsByFilePaths({ QFile::encodeName(fav + QStringLiteral("/big.bin")) }));
    clock.runDue();
    QApplication::processEvents();

    EXPECT_TRUE(button.isVisible());
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.title(), QStringLiteral("Review & Copy"));
    EXPECT_TRUE(foot.actionTypeBox()->isVisible());
    EXPECT_TRUE(foot.chooseActionTypeBtn()->isEnabled());
    // Below the capsule, side by side, within the side panel; and drawn over the panel.
    QWidget& window = *assembly->window();
    const auto placed = [&window](const QWidget* widget) {
        return QRect(widget->mapTo(&window, QPoint()), widget->size());
    };
    const QRect capsule = placed(foot.sizeController()->view());
    const QRect main = placed(&button);
    const QRect chooser = placed(foot.chooseActionTypeBtn());
    EXPECT_TRUE(placed(assembly->views().sidePanel()).contains(main.united(chooser)));
    EXPECT_GE(main.top(), capsule.bottom());
    EXPECT_GE(chooser.left(), main.right());
    // Two spans overlap when each starts before the other ends. With 10 to 40 and 12 to 38, for
    // example, 10 < 38 and 12 < 40 hold, so the two controls stand in one row without needing
    // equal heights.
    EXPECT_TRUE(main.top() < chooser.bottom() && chooser.top() < main.bottom());
    EXPECT_GE(main.width(), button.sizeHint().width()) << "the whole title shows";
    const QImage picture = window.grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    // Compares a point just inside the button with one just outside, to show that it is drawn and
    // not merely placed.
    EXPECT_NE(picture.pixelColor(QPoint(main.left() + 6, main.center().y()) * ratio),
        picture.pixelColor(QPoint(main.left() - 4, main.center().y()) * ratio));

    // Choosing from the menu retitles the button (and, with nothing running, starts the
    // review at once); a click on the button opens the sheet of the chosen action.
    QTest::mouseClick(&button, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(collection.commands().isReviewWindowVisible());
    // Checked before use, as the next line reads the chosen action from the operations manager.
    ASSERT_NE(collection.commands().operationsManager(), nullptr);
    EXPECT_EQ(collection.commands().operationsManager()->action(), CollectionAction::copy);
    auto* sheet = window.findChild<QDialog*>(QStringLiteral("RemoveListSheet"));
    ASSERT_NE(sheet, nullptr);
    auto* sheetView = sheet->findChild<RemoveListViewController*>();
    ASSERT_NE(sheetView, nullptr);
    // The sheet's main button takes its title from the action too, so the copy action must reach
    // the sheet and not only the manager.
    EXPECT_EQ(sheetView->removeButton()->text(), QStringLiteral("Copy to Folder..."));
    sheetView->closeButton()->click();
    QApplication::processEvents();
    EXPECT_FALSE(collection.commands().isReviewWindowVisible());

    QTest::mouseClick(foot.chooseActionTypeBtn(), Qt::LeftButton);
    QMenu* menu = collection.actionTypeMenuController().menu();
    // The popup may appear some time after the click, so it is awaited before its entries are
    // used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 3000));
    // The first entry is the remove action, as the title and the manager's action below confirm.
    // Triggering an action from code does not close the popup, so it is hidden by hand.
    menu->actions().at(0)->trigger();
    menu->hide();
    QApplication::processEvents();
    EXPECT_EQ(button.title(), QStringLiteral("Review & Remove"));
    // The new sheet shows once the window's sheet queue has let the last one go.
    ASSERT_TRUE(QTest::qWaitFor([&] { return collection.commands().isReviewWindowVisible(); }, 3000));
    EXPECT_EQ(collection.commands().operationsManager()->action(), CollectionAction::remove);
}

// The Selected menu's "Deselect All" empties the collection, and is on only while it holds
// items.
TEST_F(MainWindowAssemblyTest, DeselectAllInTheMenuEmptiesTheSelectedList)
{
    scanFavourite();
    DoCollectionController& collection = *assembly->collection();
    MainMenuController::Targets targets;
    // Only the collection's targets are added, which is enough for this item; the controller is
    // separate from the window but works on the same collection and diagram.
    MainMenuCollectionTargets::addTo(targets, assembly->collection());
    MainMenuController menu(assembly->radialController(), std::move(targets));
    menu.awakeFromNib();
    QAction* deselectAll = menu.action(MainMenuController::Item::deselectAll);
    ASSERT_NE(deselectAll, nullptr);
    // Nothing has been collected yet, so the item is off although its target is set. That differs
    // from an item that is off for lack of a target.
    EXPECT_FALSE(menu.validateMenuItem(deselectAll));

    ASSERT_TRUE(collection.model().addItemsByFilePaths({ QFile::encodeName(fav + QStringLiteral("/big.bin")), QFile::encodeName(fav + QStringLiteral("/inner/small.bin")) }));
    clock.runDue();
    EXPECT_TRUE(menu.validateMenuItem(deselectAll));
    menu.trigger(MainMenuController::Item::deselectAll);
    // Runs the pending updates so that the foot's capsule has heard of the emptied collection
    // before its visibility is read.
    clock.runDue();
    EXPECT_EQ(collection.model().getCollectedCount(), 0);
    EXPECT_TRUE(assembly->collectionArea().footer()->sizeController()->view()->isHidden());
    // Asked again after the command: the answer follows the collection's present content and is
    // not kept from the earlier call.
    EXPECT_FALSE(menu.validateMenuItem(deselectAll));
}

} // namespace
