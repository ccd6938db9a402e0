/*
 * Checks how a button drawn in a list row gets its state from the real pointer position, a
 * recorded press and the mouse buttons held down. One test moves the pointer onto the button and
 * off it again in a visible list; the other maps each state to its image name.
 */
#include "Space_Atlas/browser/ListCellButtonTracker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QListView>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

TEST(ListCellButtonTrackerTest, TheButtonUnderThePointerIsHoveredAndAPressWithoutAButtonDownIsOver)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("row")));
    QListView view;
    view.setModel(&model);
    view.resize(200, 100);
    view.show();
    // The view has to be shown and laid out before its viewport can be mapped to the screen.
    QApplication::processEvents();

    QStyleOptionViewItem option;
    option.widget = &view;
    // Covers x 10 to 24 and y 5 to 19, so (15, 10) lies inside and (100, 60) outside.
    const QRectF button(10, 5, 14, 14);
    ListCellButtonTracker tracker;

    QCursor::setPos(view.viewport()->mapToGlobal(QPoint(15, 10)));
    if (view.viewport()->mapFromGlobal(QCursor::pos()) != QPoint(15, 10))
        GTEST_SKIP() << "the platform does not move the pointer";
    EXPECT_EQ(tracker.stateFor(option, model.index(0, 0), button), SelectionInfoButton::State::hover);
    QCursor::setPos(view.viewport()->mapToGlobal(QPoint(100, 60)));
    EXPECT_EQ(tracker.stateFor(option, model.index(0, 0), button), SelectionInfoButton::State::normal);

    // No mouse button is down in this test, so a recorded press no longer shows.
    tracker.setPressed(model.index(0, 0));
    EXPECT_EQ(tracker.stateFor(option, model.index(0, 0), button), SelectionInfoButton::State::normal);
}

TEST(ListCellButtonTrackerTest, ImagesByState)
{
    const SelectionInfoButton::Images images { "btn_info", "btn_info_hover", "btn_info_click" };
    EXPECT_EQ(images.forState(SelectionInfoButton::State::normal), QStringLiteral("btn_info"));
    EXPECT_EQ(images.forState(SelectionInfoButton::State::hover), QStringLiteral("btn_info_hover"));
    EXPECT_EQ(images.forState(SelectionInfoButton::State::pressed), QStringLiteral("btn_info_click"));
}
