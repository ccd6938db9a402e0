/*
 * Takes one VolumeItemCellView through the scanning states and checks its button, spinner, mark
 * and tooltips. The helper show() sets the row's state, the listener's busy flag, selection and
 * hover, after which a test reads the child widgets or samples pixels from a grabbed image. Clicks
 * travel through the cell to a recording listener, which also answers whether a scan is running.
 * The cell holds the row and the listener weakly, so the fixture has to keep both alive.
 */
#include "Space_Atlas/scanning/VolumeItemCellView.h"
#include "PixelProbe.h"
#include "Space_Atlas/scanning/AttributedTextField.h"
#include "Space_Atlas/scanning/QBProgressIndicator.h"
#include "VolumeListFixture.h"

#include <QLabel>
#include <QLayout>
#include <QToolButton>

namespace {

// Logs calls in order as "start name" or "stop name". A rescan has no call of its own and is
// logged as a start.
struct RecordingCellListener : VolumeItemCellViewListener {
    // The answer to hasProcessingVolume(), set by the test. Starting or stopping a row does not
    // change it.
    bool busy = false;
    QStringList calls;
    void startScanItem(TopLevelItem& item) override
    {
        calls.append(QStringLiteral("start ") + item.getName());
    }
    void stopScanItem(TopLevelItem& item) override { calls.append(QStringLiteral("stop ") + item.getName()); }
    bool hasProcessingVolume() override { return busy; }
};

// The colour the cell is grabbed over, so it is also what a sample returns where the cell draws
// nothing. The others are the expected fills: green for start and the finished mark, red for stop,
// blue for rescan, orange for the cancelled mark.
const QColor background(20, 20, 24);
const QColor green(0x34, 0xC7, 0x59);
const QColor red(0xFF, 0x45, 0x3A);
const QColor blue(0x0A, 0x84, 0xFF);
const QColor orange(0xFF, 0x9F, 0x0A);

struct VolumeItemCellViewTest : ::testing::Test {
    testsupport::TempTree tree;
    std::shared_ptr<VolumeItem> row = makeVolume(
        tree.mkdir(QStringLiteral("disk")), QStringLiteral("disk"), QStringLiteral("PCI-Express"));
    std::shared_ptr<RecordingCellListener> listener = std::make_shared<RecordingCellListener>();
    VolumeItemCellView cell;

    void SetUp() override
    {
        cell.resize(260, 34);
        cell.setListener(WeakReference<VolumeItemCellViewListener>(listener));
        cell.configureWith(row);
        cell.show();
    }

    // Brings the cell to a given combination of state, hover, busy and selection. State and busy
    // are written to the row and the listener, not to the cell, so the hover changes come last,
    // after everything the cell has to read is in place.
    void show(TopLevelItemScanningState state, bool hovered, bool busy = false, bool selected = false)
    {
        row->setScanningState(state);
        listener->busy = busy;
        cell.setIsSelected(selected);
        // Going through the opposite value first makes the next call a real change even when the
        // cell already has the wanted hover state.
        cell.setIsHovered(!hovered);
        cell.setIsHovered(hovered);
        // Applies pending layout now, without an event loop, so that the sampled points match the
        // final geometry.
        cell.layout()->activate();
    }

    // A point inside the button's circle, left of its white glyph.
    QColor buttonColor()
    {
        const QImage image = PixelProbe::grabOver(cell, background);
        return PixelProbe::colorAt(image, &cell, cell.actionBtn(), QPoint(3, 10));
    }
    // A point inside the mark's circle at the icon's bottom right (2 points above the bottom).
    QColor markColor()
    {
        const QImage image = PixelProbe::grabOver(cell, background);
        const int side = VolumeItemCellView::iconSide;
        // The mark is 12 points wide, flush right and 2 above the bottom, and the sample lies 3
        // points in from its left and top. For an icon side of 24 that would be x = 24 - 12 + 3 =
        // 15 and y = 24 - 2 - 12 + 3 = 13.
        return PixelProbe::colorAt(
            image, &cell, cell.iconImgView(), QPoint(side - 12 + 3, side - 2 - 12 + 3));
    }
};

TEST_F(VolumeItemCellViewTest, NotScannedRowOffersStartWhenHoveredAndNothingRuns)
{
    show(TopLevelItemScanningState::notScanned, true);
    EXPECT_TRUE(cell.actionBtn()->isVisible());
    EXPECT_TRUE(PixelProbe::near(buttonColor(), green));
    EXPECT_EQ(cell.actionBtn()->toolTip(), QStringLiteral("Start scanning \"%1\"").arg(row->getPath()));
    EXPECT_FALSE(cell.spinner()->isVisible());
    EXPECT_TRUE(cell.markName().isEmpty());
    // Neither mark colour may appear, which checks the drawing as well as the empty name.
    EXPECT_FALSE(PixelProbe::near(markColor(), green));
    EXPECT_FALSE(PixelProbe::near(markColor(), orange));

    // Another row's walk hides the start button; so does the pointer leaving.
    show(TopLevelItemScanningState::notScanned, true, true);
    EXPECT_FALSE(cell.actionBtn()->isVisible());
    // A hidden button leaves the plain background at its sample point, so no trace of it stays
    // painted.
    EXPECT_TRUE(PixelProbe::near(buttonColor(), background));
    show(TopLevelItemScanningState::notScanned, false);
    EXPECT_FALSE(cell.actionBtn()->isVisible());

    show(TopLevelItemScanningState::notScanned, true);
    cell.actionBtn()->click();
    // Exactly one entry: the hover and state changes above must not reach the listener.
    EXPECT_EQ(listener->calls, QStringList { QStringLiteral("start disk") });
}

TEST_F(VolumeItemCellViewTest, ScanningRowSpinsAndOffersStopEvenWhileBusy)
{
    // Busy is true here because a scan is running, namely this row's. The busy flag hides start
    // and rescan but must not hide stop, or a scan could not be ended from its row.
    show(TopLevelItemScanningState::scanning, true, true);
    EXPECT_TRUE(cell.spinner()->isVisible());
    EXPECT_TRUE(cell.spinner()->isRotating());
    // The spinner takes the icon's place, so the pixmap is emptied rather than drawn underneath.
    EXPECT_TRUE(cell.iconImgView()->pixmap().isNull());
    EXPECT_TRUE(cell.actionBtn()->isVisible());
    EXPECT_TRUE(PixelProbe::near(buttonColor(), red));
    EXPECT_EQ(cell.actionBtn()->toolTip(), QStringLiteral("Stop scanning \"%1\"").arg(row->getPath()));
    cell.actionBtn()->click();
    EXPECT_EQ(listener->calls, QStringList { QStringLiteral("stop disk") });

    show(TopLevelItemScanningState::scanning, false, true);
    EXPECT_FALSE(cell.actionBtn()->isVisible());
    // Only the button depends on hover; the spinner keeps showing progress after the pointer
    // leaves.
    EXPECT_TRUE(cell.spinner()->isVisible());
}

TEST_F(VolumeItemCellViewTest, CancelledRowShowsTheStopMarkAndOffersRescan)
{
    show(TopLevelItemScanningState::cancelled, true);
    EXPECT_FALSE(cell.spinner()->isVisible());
    EXPECT_FALSE(cell.spinner()->isRotating());
    EXPECT_EQ(cell.markName(), QStringLiteral("stop_scan_mark"));
    EXPECT_TRUE(PixelProbe::near(markColor(), orange));
    EXPECT_TRUE(PixelProbe::near(buttonColor(), blue));
    EXPECT_EQ(cell.actionBtn()->toolTip(), QStringLiteral("Rescan \"%1\"").arg(row->getPath()));

    show(TopLevelItemScanningState::cancelled, true, false, true);
    // Selection switches to another image name, yet the sampled fill stays orange.
    EXPECT_EQ(cell.markName(), QStringLiteral("stop_scan_mark_selected"));
    EXPECT_TRUE(PixelProbe::near(markColor(), orange));
    // Rescan follows the same rule as start: it is not offered while another scan runs.
    show(TopLevelItemScanningState::cancelled, true, true);
    EXPECT_FALSE(cell.actionBtn()->isVisible());

    show(TopLevelItemScanningState::cancelled, true);
    cell.actionBtn()->click();
    EXPECT_EQ(listener->calls, QStringList { QStringLiteral("start disk") });
}

TEST_F(VolumeItemCellViewTest, FinishedRowShowsTheScannedMarkAndOffersRescan)
{
    show(TopLevelItemScanningState::finished, true);
    EXPECT_EQ(cell.markName(), QStringLiteral("scanedMark"));
    EXPECT_TRUE(PixelProbe::near(markColor(), green));
    EXPECT_TRUE(PixelProbe::near(buttonColor(), blue));
    show(TopLevelItemScanningState::finished, false);
    EXPECT_FALSE(cell.actionBtn()->isVisible());
    // The mark stays without hover, unlike the button.
    EXPECT_TRUE(PixelProbe::near(markColor(), green));
}

TEST_F(VolumeItemCellViewTest, NamesAreDisplayNamesExceptANetworkVolumesAndTheRowIsHeldWeakly)
{
    // An empty protocol makes a network volume. Its name contains a slash, which must come through
    // unchanged.
    const auto network
        = makeVolume(tree.mkdir(QStringLiteral("share")), QStringLiteral("Team/Share"), QString());
    cell.configureWith(network);
    EXPECT_EQ(cell.nameLabel()->toolTip(), QStringLiteral("Team/Share"));
    EXPECT_EQ(cell.item(), network);

    auto folder = std::make_shared<FolderItem>(QFile::encodeName(tree.mkdir(QStringLiteral("a/b"))), QStringLiteral("b"));
    cell.configureWith(folder);
    EXPECT_EQ(cell.nameLabel()->toolTip(), folder->displayPath());
    // Drops the last strong reference. The cell is still configured with the folder but can no
    // longer reach it.
    folder.reset();
    EXPECT_FALSE(cell.item());
    cell.updateView();
    // With the row gone, both a refresh and a press have to do nothing, so no listener call is
    // logged.
    cell.onActionButtonPressed();
    EXPECT_TRUE(listener->calls.isEmpty());
}

} // namespace
