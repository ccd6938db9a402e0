/*
 * Exercises the table helpers: the hover flag of a row, a table that takes the wheel without
 * scrolling, and cell views looked up by type name. The hover tests place the pointer through
 * kittest and then move the row or ask it to update its tracking areas. The wheel tests go through
 * turnWheel, which also runs a plain QTableView for comparison. The cell classes carry Q_OBJECT,
 * which is why the moc output is included at the end.
 */
#include "VLCocoaPackage/HoverableTableRowView.h"
#include "VLCocoaPackage/NotScrollableTableView.h"
#include "VLCocoaPackage/TableCellViews.h"

#include "KitWindowTesting.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace tablecells_test {

class FolderCell : public QWidget {
    Q_OBJECT
};

class SizeCell : public QWidget {
    Q_OBJECT
};

// Counts paints without drawing, since its test reads no pixels.
class PaintCountingRow : public HoverableTableRowView {
public:
    using HoverableTableRowView::HoverableTableRowView;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(HoverableTableRowView, AReusedRowUnderARestingPointerIsHoveredAtItsNextTrackingUpdate)
{
    kittest::pointAway();
    QWidget window;
    auto* row = new HoverableTableRowView(&window);
    row->setGeometry(0, 0, 200, 20);
    ASSERT_TRUE(kittest::showActive(window));
    // The row covers y from 0 to 20, so a pointer at y = 70 misses it. Moved to y = 60 it covers
    // 60 to 80 and comes under the pointer, which itself has not moved.
    kittest::pointAt(&window, { 50, 70 });
    EXPECT_FALSE(row->isHovered());

    row->move(0, 60); // reused for a row lower down, under the pointer
    EXPECT_TRUE(row->isHovered());
    row->updateTrackingAreas();
    row->updateTrackingAreas();
    EXPECT_EQ(TrackingArea::areas(row).size(), 1u) << "added only once";
    EXPECT_EQ(row->hoverTrackingArea()->options(), 0x221u);

    kittest::pointAt(row, { 5, 5 });
    kittest::pointAway();
    EXPECT_FALSE(row->isHovered());
}

TEST(HoverableTableRowView, APointerOverTheScrolledOutPartIsNotOverTheRow)
{
    QWidget window;
    auto* scrollArea = new QScrollArea(&window);
    scrollArea->setGeometry(0, 0, 200, 100);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->resize(180, 300);
    auto* row = new HoverableTableRowView(content);
    row->setGeometry(0, 80, 180, 40);
    scrollArea->setWidget(content);
    ASSERT_TRUE(kittest::showActive(window));
    // The viewport is 100 high and the row starts at 80, so only its upper 20 pixels show. Row
    // position y = 30 is 110 in the content and clipped; y = 10 is 90 and visible.
    kittest::pointAt(row, { 10, 30 });
    row->updateTrackingAreas();
    EXPECT_FALSE(row->isHovered());
    kittest::pointAt(row, { 10, 10 });
    row->updateTrackingAreas();
    EXPECT_TRUE(row->isHovered());
    kittest::pointAway();
}

TEST(HoverableTableRowView, EveryWriteOfTheFlagRedraws)
{
    QWidget window;
    auto* row = new PaintCountingRow(&window);
    row->setGeometry(0, 0, 100, 20);
    ASSERT_TRUE(kittest::showActive(window));
    // Paints caused by showing the window are drained first, so the later increase comes from the
    // write.
    QCoreApplication::processEvents();
    const int before = row->paints;
    row->setHovered(false);
    QCoreApplication::processEvents();
    EXPECT_GT(row->paints, before);
}

struct WheelResult {
    int scrolled = 0;
    bool accepted = false;
};

// Turns the wheel over a table of `rows` rows. An accepted wheel event goes no further up
// the parents in Qt, so a scroll area around the table would not scroll.
WheelResult turnWheel(QAbstractItemView* table, int rows)
{
    QWidget window;
    // The local window takes ownership and deletes the table on return, so callers must pass a
    // heap object and not touch it afterwards.
    table->setParent(&window);
    table->setGeometry(0, 0, 180, 80);
    QStandardItemModel model(rows, 1);
    table->setModel(&model);
    // The default result fails the callers' checks, as it reports neither scrolling nor
    // acceptance.
    if (!kittest::showActive(window))
        return {};
    const QPoint inside(20, 20);
    QWheelEvent wheel(inside, table->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    // A new event starts out accepted. Clearing the flag means that a true afterwards was set
    // during delivery.
    wheel.setAccepted(false);
    QCoreApplication::sendEvent(table->viewport(), &wheel);
    // Read before the model is detached, because an empty table has no scroll range left.
    // Detaching comes next since the model is destroyed before the window and its table.
    WheelResult result { table->verticalScrollBar()->value(), wheel.isAccepted() };
    table->setModel(nullptr);
    return result;
}

TEST(NotScrollableTableView, TheWheelScrollsNeitherItNorAScrollAreaAroundIt)
{
    // Shows that this wheel event does scroll an ordinary table; without that, the zeros below
    // would prove nothing.
    EXPECT_GT(turnWheel(new QTableView, 200).scrolled, 0);

    for (int rows : { 2, 200 }) {
        const WheelResult result = turnWheel(new NotScrollableTableView, rows);
        EXPECT_EQ(result.scrolled, 0) << rows;
        EXPECT_TRUE(result.accepted) << rows;
    }
}

TEST(TableCellViews, ViewsAreMadeByRegistrationOrCreatedByType)
{
    QTableView table;
    // The expected name leaves out the enclosing namespace. The same short name serves as
    // registration key and as object name of the views made.
    EXPECT_EQ(TableCellViews::typeName<FolderCell>(), "FolderCell");
    EXPECT_EQ(TableCellViews::makeCellViewOfType<FolderCell>(&table), nullptr);

    // Declared after the table, so the view is destroyed first and the table can't delete it a
    // second time, even if it is its parent.
    std::unique_ptr<SizeCell> created(TableCellViews::makeOrCreateCellViewOfType<SizeCell>(&table));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->objectName(), "SizeCell");
    EXPECT_EQ(TableCellViews::makeCellViewOfType<SizeCell>(&table), nullptr) << "creating registers nothing";

    TableCellViews::registerNibsForCellTypes<FolderCell>(&table);
    std::unique_ptr<FolderCell> made(TableCellViews::makeCellViewOfType<FolderCell>(&table));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->objectName(), "FolderCell");

    // A registration under the name that builds another type gives none.
    TableCellViews::registerCellView(&table, "SizeCell", [] { return new FolderCell; });
    EXPECT_EQ(TableCellViews::makeCellViewOfType<SizeCell>(&table), nullptr);
    // An empty factory must lead to null as well, not to a call through it.
    TableCellViews::registerCellView(&table, "SizeCell", nullptr);
    EXPECT_EQ(TableCellViews::makeCellViewOfType<SizeCell>(&table), nullptr);
}

} // namespace tablecells_test

#include "TableUtilitiesTest.moc"
