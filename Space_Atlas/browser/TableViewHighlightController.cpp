/*
 * Finds the row under the pointer and draws its frame. Enter, leave and move events are turned
 * into a row number, -1 for none, and meet in setHighlightedRow, which alone stores the row, asks
 * for a repaint and tells the delegate. The later paint reads that stored row, turns it into a
 * rectangle and strokes a frame inside it.
 */
#include "Space_Atlas/browser/TableViewHighlightController.h"

#include "Space_Atlas/browser/TableViewHighlightControllerDelegate.h"

#include <QAbstractItemView>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

// A row spans the whole width of the list, whatever its cells cover.
QRect TableViewHighlightController::rowRect(const QAbstractItemView& view, int row)
{
    const QAbstractItemModel* model = view.model();
    if (!model || row < 0 || row >= model->rowCount(view.rootIndex()))
        return {};
    const QRect cell = view.visualRect(model->index(row, 0, view.rootIndex()));
    if (cell.isEmpty())
        return {};
    return QRect(0, cell.y(), view.viewport()->width(), cell.height());
}

TableViewHighlightController::TableViewHighlightController(
    QAbstractItemView& tableView, TableViewHighlightControllerDelegate& delegate)
    : m_tableView(tableView)
    , m_delegate(delegate)
{
}

void TableViewHighlightController::updateTrackingArea()
{
    m_tableView.viewport()->setMouseTracking(true);
}

void TableViewHighlightController::setHighlightedRow(int row)
{
    if (row == m_higlightedRow)
        return;
    // Stored before the delegate is called, so a delegate that reads the row back sees the new
    // one, and setting the same row again from there returns at once.
    m_higlightedRow = row;
    // The whole viewport is repainted because the old row's frame has to vanish as the new one
    // appears.
    m_tableView.viewport()->update();
    m_delegate.didChangeHighlightedRow(*this, row);
}

bool TableViewHighlightController::handleMouseEntered(const QEvent& event)
{
    if (event.type() != QEvent::Enter)
        return false;
    const QPoint position = static_cast<const QEnterEvent&>(event).position().toPoint();
    setHighlightedRow(rowAtPoint(m_tableView, position));
    return true;
}

bool TableViewHighlightController::handleMouseExited(const QEvent& event)
{
    if (event.type() != QEvent::Leave)
        return false;
    setHighlightedRow(-1);
    return true;
}

bool TableViewHighlightController::handleMouseMoved(const QEvent& event)
{
    if (event.type() != QEvent::MouseMove)
        return false;
    const QPoint position = static_cast<const QMouseEvent&>(event).position().toPoint();
    if (!m_tableView.viewport()->rect().contains(position)) {
        setHighlightedRow(-1);
        // Answers false so that the view still gets a move that ends outside, though the highlight
        // is already gone.
        return false;
    }
    setHighlightedRow(rowAtPoint(m_tableView, position));
    return true;
}

int TableViewHighlightController::rowAtPoint(const QAbstractItemView& view, QPoint viewportPosition)
{
    if (!view.viewport()->rect().contains(viewportPosition))
        return -1;
    const QModelIndex index = view.indexAt(viewportPosition);
    return index.isValid() ? index.row() : -1;
}

QRectF TableViewHighlightController::frameForRowRect(const QRect& rowRect)
{
    // The half-pixel offsets put the line on pixel centres and keep it inside the row: a row
    // rectangle at y = 20, 200 wide and 24 high, gives x 0.5 to 199.5 and y 20.5 to 42.5.
    return QRectF(0.5, rowRect.y() + 0.5, rowRect.width() - 1, rowRect.height() - 2);
}

void TableViewHighlightController::drawHighlight(QPainter& painter) const
{
    drawHoverFrame(painter, m_tableView, m_higlightedRow);
}

void TableViewHighlightController::drawHoverFrame(QPainter& painter, const QAbstractItemView& view, int row)
{
    if (row < 0)
        return;
    const QRect rect = rowRect(view, row);
    if (rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(frameForRowRect(rect), 2, 2);
    painter.setPen(QPen(Qt::white, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);
    painter.restore();
}
