/*
 * Turns Qt's enter, leave, move and show events into calls of the virtual `setIsHovered`, so a
 * subclass that overrides it hears of each one.
 */
#include "Space_Atlas/scanning/TableCellViewWithTracking.h"

#include "VLCocoaPackage/IsMouseOver.h"

#include <QMouseEvent>

TableCellViewWithTracking::TableCellViewWithTracking(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

bool TableCellViewWithTracking::pointerHovers() const
{
    return window()->isActiveWindow() && IsMouseOver::isMouseOverView(this);
}

void TableCellViewWithTracking::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (window()->isActiveWindow())
        setIsHovered(true);
}

void TableCellViewWithTracking::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setIsHovered(false);
}

void TableCellViewWithTracking::mouseMoveEvent(QMouseEvent* event)
{
    // Recomputed on each move, so a cell entered while its window was inactive becomes hovered
    // once the window is active.
    setIsHovered(pointerHovers());
    // The table under the cell handles presses and drags.
    event->ignore();
}

void TableCellViewWithTracking::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setIsHovered(pointerHovers());
}
