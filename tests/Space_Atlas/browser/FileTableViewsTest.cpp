/*
 * Drives the browsing tables with synthetic mouse and key events and checks hover reporting, key
 * routing and right-click selection. The tests fill a small model and show the table through a
 * common helper, then send events straight to the table or its viewport. Recording objects keep
 * what they were told in order, so a repeated or missing notice makes the vectors differ. The
 * hover tests discard what was recorded while the table was being shown before they move the
 * pointer.
 */
#include "Space_Atlas/browser/BiggestTableView.h"
#include "Space_Atlas/browser/CCTableView.h"
#include "Space_Atlas/browser/FilesTableView.h"
#include "Space_Atlas/browser/TableViewWithHighlight.h"
#include "Space_Atlas/textkit/ColorExtra.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>

namespace {

constexpr int rowCount = 5;
constexpr int rowHeight = 30;

void fillModel(QStandardItemModel& model)
{
    for (int row = 0; row < rowCount; ++row)
        model.appendRow(new QStandardItem(QStringLiteral("row %1").arg(row)));
}

// Five rows of 30 pixels need 150; the extra 80 leave space below the last row for pointer
// positions that hit no row. The events are processed so that row positions are valid on return.
void prepare(QTableView& table, QStandardItemModel& model)
{
    fillModel(model);
    table.setModel(&model);
    table.verticalHeader()->setDefaultSectionSize(rowHeight);
    table.resize(240, rowHeight * rowCount + 80);
    table.show();
    QApplication::processEvents();
}

// Gives the vertical middle of the row; dx shifts the point sideways without leaving the row.
QPoint inRow(const QTableView& table, int row, int dx = 0)
{
    return QPoint(20 + dx, table.rowViewportPosition(row) + rowHeight / 2);
}

// Item views take mouse events on the viewport, not on the table itself. Delivery is synchronous,
// so callers can check the result at once.
void move(QTableView& table, QPoint position)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(position), table.viewport()->mapToGlobal(QPointF(position)),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table.viewport(), &event);
}

void press(QWidget* target, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class RecordingController : public QObject, public FTViewControllerProtocol {
public:
    // Reads the row back from the table, so the table must have stored its new highlighted row
    // before it tells the controller.
    void setHiliteOnRadial(FilesTableView& table) override { told.push_back(table.getHilitedRow()); }
    bool isCollectedItem(int) const override { return false; }
    bool isHiddenOrTrashed(int) const override { return false; }
    bool availableForDrag(int) const override { return true; }
    std::vector<int> told;
};

class SpaceAndTabListener : public QObject, public HighlightedRowChangesListener {
public:
    void outlineViewDidChange(int row) override { hovered.push_back(row); }
    // True means the key is used up and the table must not act on it.
    bool processKeyDownWith(QKeyEvent& event) override
    {
        return event.key() == Qt::Key_Space || event.key() == Qt::Key_Tab;
    }
    std::vector<int> hovered;
};

} // namespace

TEST(FileTableViewsTest, FilesTableTellsItsControllerOncePerHoveredRow)
{
    QStandardItemModel model;
    FilesTableView table;
    RecordingController controller;
    table.setFTController(WeakReference<FTViewControllerProtocol>(&controller));
    prepare(table, model);
    controller.told.clear();

    move(table, inRow(table, 3));
    move(table, inRow(table, 4));
    move(table, inRow(table, 4, 40));
    EXPECT_EQ(controller.told, std::vector<int>({ 3, 4 }));
    // This lies 20 pixels below the bottom of the last row, so leaving the rows is reported once
    // as -1.
    move(table, QPoint(20, table.rowViewportPosition(rowCount - 1) + rowHeight + 20));
    EXPECT_EQ(table.getHilitedRow(), -1);
    EXPECT_EQ(controller.told, std::vector<int>({ 3, 4, -1 }));
}

TEST(FileTableViewsTest, TableWithHighlightTellsItsListenerAndLeavesOtherKeysToTheTable)
{
    QStandardItemModel model;
    TableViewWithHighlight table;
    SpaceAndTabListener listener;
    table.setListener(WeakReference<HighlightedRowChangesListener>(&listener));
    prepare(table, model);
    // The highlight goes first, because dropping it can itself notify the listener; the record is
    // emptied afterwards.
    table.highlightController().clearHighlight();
    listener.hovered.clear();

    move(table, inRow(table, 3));
    move(table, inRow(table, 4));
    move(table, inRow(table, 4, 30));
    EXPECT_EQ(listener.hovered, std::vector<int>({ 3, 4 }));
    EXPECT_EQ(table.highlightedRow(), 4);

    table.setCurrentIndex(model.index(1, 0));
    // The listener claims Space, so the current row stays 1. It declines Down, which then reaches
    // the table and moves to row 2.
    press(&table, Qt::Key_Space);
    EXPECT_EQ(table.currentIndex().row(), 1);
    press(&table, Qt::Key_Down);
    EXPECT_EQ(table.currentIndex().row(), 2);
}

TEST(FileTableViewsTest, BiggestTableWithoutListenerIgnoresKeys)
{
    QStandardItemModel model;
    BiggestTableView table;
    prepare(table, model);
    table.setCurrentIndex(model.index(1, 0));
    // Without a listener even Down is swallowed. The same key moves the row once a listener is set
    // that declines it.
    press(&table, Qt::Key_Down);
    EXPECT_EQ(table.currentIndex().row(), 1);

    SpaceAndTabListener listener;
    table.setListener(WeakReference<HighlightedRowChangesListener>(&listener));
    press(&table, Qt::Key_Down);
    EXPECT_EQ(table.currentIndex().row(), 2);
}

TEST(FileTableViewsTest, RightClickSelectsAnUnselectedRowAloneAndSkipsGroupRows)
{
    QStandardItemModel model;
    CCTableView table;
    QMenu menu;
    table.setTableMenu(&menu);
    prepare(table, model);
    model.item(0)->setData(true, CCTableView::groupRowRole);
    // Needed so that two rows can be selected at the same time.
    table.setSelectionMode(QAbstractItemView::ExtendedSelection);
    const auto selectedRows = [&] {
        std::vector<int> rows;
        for (const QModelIndex& index : table.selectionModel()->selectedRows())
            rows.push_back(index.row());
        // The selection model promises no order for its rows, so they are sorted before comparing.
        std::sort(rows.begin(), rows.end());
        return rows;
    };

    table.selectionModel()->select(QItemSelection(model.index(1, 0), model.index(2, 0)),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Row 2 is already part of the selection, so both rows stay. Row 4 is not and replaces them,
    // the group row 0 gives no menu, and the empty space below the rows gives the menu without
    // touching the selection.
    EXPECT_EQ(table.menuForEvent(inRow(table, 2)), &menu);
    EXPECT_EQ(selectedRows(), std::vector<int>({ 1, 2 }));
    EXPECT_EQ(table.menuForEvent(inRow(table, 4)), &menu);
    EXPECT_EQ(selectedRows(), std::vector<int>({ 4 }));
    EXPECT_EQ(table.menuForEvent(inRow(table, 0)), nullptr);
    EXPECT_EQ(selectedRows(), std::vector<int>({ 4 }));
    EXPECT_EQ(
        table.menuForEvent(QPoint(20, table.rowViewportPosition(rowCount - 1) + rowHeight + 10)), &menu);
    EXPECT_EQ(selectedRows(), std::vector<int>({ 4 }));

    QImage image(table.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    table.viewport()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Reading the colour back from the same pixel format gives it the same rounding as the
    // rendered image.
    QImage expected(1, 1, QImage::Format_ARGB32_Premultiplied);
    expected.fill(ColorExtra::leftPanelSelectionEmphasizedColor());
    // The style's item panel may shade the box a little.
    const QColor box = image.pixelColor(150, table.rowViewportPosition(4) + 8);
    const QColor fill = expected.pixelColor(0, 0);
    EXPECT_NEAR(box.red(), fill.red(), 12);
    EXPECT_NEAR(box.green(), fill.green(), 12);
    EXPECT_NEAR(box.blue(), fill.blue(), 12);
    // Row 3 is not selected, so the black fill must show through unchanged.
    EXPECT_EQ(image.pixelColor(150, table.rowViewportPosition(3) + 8), QColor(Qt::black));
}
