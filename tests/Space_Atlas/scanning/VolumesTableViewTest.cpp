/*
 * Clicks, keys and context-menu events are sent to a table of disks, and the tests check the
 * selected row, the place of the selection layer and what the delegate hears. A selection changes
 * the row at once; with animation the layer then slides there and the delegate is told when it
 * arrives. Time comes from the fixture's clock, so a slide moves on only when a test advances it.
 * The row numbers in the tests are those of the list that SetUp fills.
 */
#include "PixelProbe.h"
#include "Space_Atlas/scanning/VolumeItemCellView.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "VolumeListFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace {

// Stores the row selected at the moment of each call, so the list's length counts the
// notifications and its contents give their order.
struct RecordingSelectionDelegate : TableViewWithAnimateSelectionDelegate {
    QList<std::optional<int>> told;
    void onTableViewSelectionChanged(VolumesTableView& table) override { told.append(table.selectedRow()); }
};

struct VolumesTableViewTest : VolumeListFixture {
    // The table receives only a weak reference, so this shared pointer is what keeps the delegate
    // alive during a test.
    std::shared_ptr<RecordingSelectionDelegate> delegate = std::make_shared<RecordingSelectionDelegate>();

    void SetUp() override
    {
        VolumeListFixture::SetUp();
        fill({ internalDisk, usbStick, secondInternal });
        // Rows: 0 "Storages", 1 system, 2 data, 3 "External Disks", 4 stick, 5 "Folders", 6 chooser.
        table->setSelectionDelegate(WeakReference<TableViewWithAnimateSelectionDelegate>(delegate));
        table->show();
    }

    // The point is in viewport coordinates, which is why the mouse and context-menu events below
    // go to the viewport and not to the table.
    QPoint centreOf(int row) const { return table->visualRect(controller->rows().index(row, 0)).center(); }
    // Test clicks on a widget carry times half a second apart: never a double click.
    void click(int row) { QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centreOf(row)); }
    // Advances by the full length, which is enough for a slide begun at or before the present
    // clock time.
    void finishTheSlide() { clock.advance(VolumesTableView::slideMilliseconds); }
};

TEST_F(VolumesTableViewTest, LayerSlidesToTheClickedRowAndTheDelegateHearsAfterwards)
{
    // The unanimated selection tells the delegate at once, so the record is cleared to leave only
    // what the slide reports.
    table->selectRow(1, false);
    delegate->told.clear();
    const qreal startY = table->selectionLayerPosition().y();
    // QRectF keeps the half point that QRect::center() rounds away: a row at y 0 with height 31
    // has its centre at 15.5, not 15.
    const qreal endY = QRectF(table->visualRect(controller->rows().index(2, 0))).center().y();
    click(2);
    EXPECT_TRUE(table->isSelectionMoving());
    EXPECT_EQ(table->selectedRow(), 2);

    // Half way through the time the eased layer is past half way, and nobody was told yet.
    clock.advance(VolumesTableView::slideMilliseconds / 2);
    const qreal halfY = table->selectionLayerPosition().y();
    EXPECT_GT(halfY, (startY + endY) / 2);
    EXPECT_LT(halfY, endY);
    // Stops one millisecond before the end: a slide of 200 would have run 100 + 99. This needs an
    // even slide length, since halving an odd one drops a millisecond and the last advance would
    // fall short.
    clock.advance(VolumesTableView::slideMilliseconds / 2 - 1);
    EXPECT_TRUE(table->isSelectionMoving());
    EXPECT_TRUE(delegate->told.isEmpty());
    clock.advance(1);
    EXPECT_FALSE(table->isSelectionMoving());
    EXPECT_EQ(delegate->told, (QList<std::optional<int>> { 2 }));
    EXPECT_EQ(clock.pendingCount(), 0u);

    // The layer covers the row, 12 points in from the left and 11 from the right.
    const QRect row = table->visualRect(controller->rows().index(2, 0));
    // In a viewport 300 wide the layer starts at x 12 and is 277 wide, so it ends at 289.
    EXPECT_EQ(table->selectionLayerFrame(),
        QRectF(row.x() + 12, row.y(), table->viewport()->width() - 23, row.height()));

    // A click on the selected row slides nowhere and tells nobody.
    click(2);
    // Gives a wrongly started slide the time to end and report, so an unchanged count means there
    // was none.
    finishTheSlide();
    EXPECT_EQ(delegate->told.size(), 1);
}

TEST_F(VolumesTableViewTest, ClickDroppedDuringTheSlideIsNotRememberedSoTheNextClickSelects)
{
    click(1);
    click(4);
    // The second click came during the slide: dropped.
    EXPECT_EQ(table->selectedRow(), 1);
    // Both accessors must still name row 1. If the dropped click had left row 4 in either, the
    // later click on row 4 could pass for no change.
    EXPECT_EQ(table->currentSelectedRow(), 1);
    finishTheSlide();
    EXPECT_EQ(delegate->told, (QList<std::optional<int>> { 1 }));

    click(4);
    EXPECT_EQ(table->selectedRow(), 4);
    finishTheSlide();
    EXPECT_EQ(delegate->told, (QList<std::optional<int>> { 1, 4 }));
}

TEST_F(VolumesTableViewTest, UnanimatedSelectionMovesAtOnceAndTellsOnlyAChange)
{
    // The clock is not advanced in this test: layer, selected row and notification must all be in
    // place when the call returns.
    table->selectRow(4, false);
    EXPECT_FALSE(table->isSelectionMoving());
    EXPECT_EQ(table->selectionLayerPosition(), QRectF(table->selectionLayerFrame()).center());
    const QRect row = table->visualRect(controller->rows().index(4, 0));
    EXPECT_EQ(table->selectionLayerPosition().y(), QRectF(row).center().y());
    EXPECT_EQ(delegate->told, (QList<std::optional<int>> { 4 }));
    table->selectRow(4, false);
    EXPECT_EQ(delegate->told.size(), 1);
    // Passing false holds for that call alone and leaves the table's own animation setting on.
    EXPECT_TRUE(table->enableAnimation());

    // Headers and the chooser cannot be selected.
    table->selectRow(3, false);
    // Row 3 is tried through the call and row 5 through the mouse, so both ways in must refuse a
    // row that is no item.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centreOf(5));
    EXPECT_EQ(table->selectedRow(), 4);
}

TEST_F(VolumesTableViewTest, SelectedRowIsDrawnAsTheLayerAndItsCellKnowsIt)
{
    table->selectRow(2, false);
    // A known colour behind the table makes the blend with the half-transparent layer computable.
    const QColor window(10, 12, 16);
    const QImage image = PixelProbe::grabOver(*table, window);
    const QRect selected = table->visualRect(controller->rows().index(2, 0));
    const QRect other = table->visualRect(controller->rows().index(1, 0));
    // Right of the name, left of where a button would show.
    const int x = table->viewport()->width() - 60;
    // Each channel is fill * alpha + window * (1 - alpha), cut to an integer. A fill of 100 at
    // alpha 0.5 over 10 gives 50 + 5 = 55. The tolerance of 6 takes up rounding.
    QColor fill = FigmaColor(FigmaColor::dark_1__88percents_).color();
    const double alpha = fill.alphaF();
    const QColor expected(int(fill.red() * alpha + window.red() * (1 - alpha)),
        int(fill.green() * alpha + window.green() * (1 - alpha)),
        int(fill.blue() * alpha + window.blue() * (1 - alpha)));
    EXPECT_TRUE(PixelProbe::near(
        PixelProbe::colorAt(image, table.get(), table->viewport(), QPoint(x, selected.center().y())),
        expected, 6));
    EXPECT_TRUE(PixelProbe::near(
        PixelProbe::colorAt(image, table.get(), table->viewport(), QPoint(x, other.center().y())), window,
        2));
    // Outside the layer's 12-point inset nothing is drawn.
    EXPECT_TRUE(PixelProbe::near(
        PixelProbe::colorAt(image, table.get(), table->viewport(), QPoint(6, selected.center().y())), window,
        2));

    // Gives null when the row has no widget or one of another class, so row 2 is asserted before
    // it is dereferenced.
    auto cellAt = [&](int row) {
        return qobject_cast<VolumeItemCellView*>(table->indexWidget(controller->rows().index(row, 0)));
    };
    ASSERT_TRUE(cellAt(2));
    EXPECT_TRUE(cellAt(2)->isSelected());
    EXPECT_FALSE(cellAt(1)->isSelected());
    // The selected row's disk icon is its light variant; the other's stays grey.
    const QPoint inIcon(16, 10);
    EXPECT_TRUE(PixelProbe::near(
        PixelProbe::colorAt(image, table.get(), cellAt(2)->iconImgView(), inIcon), QColor(0xF2, 0xF7, 0xFC)));
    EXPECT_TRUE(PixelProbe::near(
        PixelProbe::colorAt(image, table.get(), cellAt(1)->iconImgView(), inIcon), QColor(0x5E, 0x6C, 0x7E)));
    table->selectRow(1, false);
    EXPECT_FALSE(cellAt(2)->isSelected());
    EXPECT_TRUE(cellAt(1)->isSelected());
}

TEST_F(VolumesTableViewTest, KeysTheListenerLeavesReachTheTable)
{
    // Counts each question and answers false, meaning the key was not used, which hands it on to
    // the table.
    struct NoKeys : HighlightedRowChangesListener {
        int asked = 0;
        void outlineViewDidChange(int) override { }
        bool processKeyDownWith(QKeyEvent&) override { return ++asked, false; }
    };
    const auto listener = std::make_shared<NoKeys>();
    table->setListener(WeakReference<HighlightedRowChangesListener>(listener));
    table->selectRow(1, false);
    QTest::keyClick(table.get(), Qt::Key_Down);
    EXPECT_EQ(listener->asked, 1);
    EXPECT_EQ(table->selectedRow(), 2);

    // Without a listener keys are dropped.
    table->setListener(std::nullopt);
    // Clicks made during a slide are dropped, so the slide is ended first; the row then stays put
    // for want of a listener and not because of the slide.
    finishTheSlide();
    QTest::keyClick(table.get(), Qt::Key_Down);
    EXPECT_EQ(table->selectedRow(), 2);
}

TEST_F(VolumesTableViewTest, RightClickSelectsAnItemRowAndHeadersHaveNoMenu)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Show in file manager"));
    table->setTableMenu(&menu);
    // sendEvent delivers before it returns, so menu and selection can be checked right after. The
    // global position goes along because popups are placed in screen coordinates.
    auto rightClick = [&](int row) {
        const QPoint at = centreOf(row);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &event);
    };
    rightClick(3);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(table->selectedRow());
    rightClick(4);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(table->selectedRow(), 4);
    // An open popup holds the mouse and keyboard, so it is closed before the next test.
    menu.close();
}

} // namespace
