/*
 * Tracks the row under the pointer and runs drags of selected rows. Pointer events on the viewport
 * end in hiliteRow(), which stores the row, tells the controller and repaints; paintEvent() then
 * draws the frame. A drag goes from startDrag() through beginDrag(), which keeps the dragged
 * items, to endDrag(), which hands them over for removal after a drop on a Trash target. The
 * controller is held weakly and looked up for each use.
 */
#include "Space_Atlas/browser/FilesTableView.h"

#include "Space_Atlas/browser/TableViewHighlightController.h"
#include "Space_Atlas/controls/CustomScroller.h"

#include <QDrag>
#include <QEnterEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

FilesTableView::FilesTableView(QWidget* parent)
    : QTableView(parent)
{
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CustomScroller::installOn(*this);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Without tracking, Qt reports moves only while a button is held, and the frame would not
    // follow the pointer.
    viewport()->setMouseTracking(true);
}

std::shared_ptr<FTViewControllerProtocol> FilesTableView::controller() const
{
    return m_FTController ? m_FTController->lock() : nullptr;
}

int FilesTableView::hiliteRow(int row)
{
    const int previous = m_mnHilited;
    // Stored before the controller is told, so a controller that asks getHilitedRow() gets the new
    // row.
    m_mnHilited = row;
    if (const auto listener = controller())
        listener->setHiliteOnRadial(*this);
    viewport()->update();
    return previous;
}

void FilesTableView::hiliteRowAtPointer(QPoint viewportPosition)
{
    const int row = TableViewHighlightController::rowAtPoint(*this, viewportPosition);
    // Moves within one row stop here and do not notify the controller again.
    if (row != m_mnHilited)
        hiliteRow(row);
}

bool FilesTableView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        hiliteRowAtPointer(static_cast<QEnterEvent*>(event)->position().toPoint());
        break;
    case QEvent::MouseMove:
        hiliteRowAtPointer(static_cast<QMouseEvent*>(event)->position().toPoint());
        // The information button under the pointer shows its hover image.
        viewport()->update(TableViewHighlightController::rowRect(*this, m_mnHilited));
        break;
    case QEvent::Leave:
        clearHilite();
        break;
    default:
        break;
    }
    return QTableView::viewportEvent(event);
}

void FilesTableView::mousePressEvent(QMouseEvent* event)
{
    // QTableView would change the selection on this press, so it never gets it.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void FilesTableView::paintEvent(QPaintEvent* event)
{
    // The rows are painted first, or they would cover the frame.
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    TableViewHighlightController::drawHoverFrame(painter, *this, m_mnHilited);
}

bool FilesTableView::isTrashTarget(const QObject* target)
{
    // Walks up the parents, so a drop on a child of a Trash widget counts too. A null target gives
    // false.
    for (const QObject* object = target; object; object = object->parent()) {
        if (object->property(trashTargetProperty).toBool())
            return true;
    }
    return false;
}

std::unique_ptr<QMimeData> FilesTableView::beginDrag(const QList<int>& rows)
{
    const auto listener = controller();
    if (!listener || rows.isEmpty())
        return nullptr;
    // A refusal returns before any drag state is set, so no endDrag() is needed after it.
    std::unique_ptr<QMimeData> pasteboard = listener->writeRowsToPasteboard(rows);
    if (!pasteboard)
        return nullptr;
    // Items are kept instead of row numbers, which may point to other items if the model changes
    // during the drag.
    m_draggedItems = listener->itemsForRows(rows);
    m_dragging = true;
    listener->draggingSessionChanged(true);
    return pasteboard;
}

void FilesTableView::endDrag(bool droppedOnTrash)
{
    // Makes a second call, or one without a started drag, do nothing.
    if (!m_dragging)
        return;
    m_dragging = false;
    // The drag state is emptied before the controller is called, and also when the controller is
    // gone, so the next drag starts fresh.
    const std::vector<ItemRef> items = std::move(m_draggedItems);
    m_draggedItems.clear();
    const auto listener = controller();
    if (!listener)
        return;
    listener->draggingSessionChanged(false);
    if (droppedOnTrash)
        listener->removeByDraggedImageInFTView(*this, items);
}

void FilesTableView::startDrag(Qt::DropActions supportedActions)
{
    QList<int> rows;
    if (selectionModel()) {
        for (const QModelIndex& index : selectionModel()->selectedRows())
            rows.append(index.row());
    }
    // The selection model promises no row order: 7, 2, 5 becomes 2, 5, 7.
    std::sort(rows.begin(), rows.end());
    std::unique_ptr<QMimeData> pasteboard = beginDrag(rows);
    if (!pasteboard)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(pasteboard.release());
    const Qt::DropAction action = drag->exec(supportedActions, Qt::MoveAction);
    // The target is null when the drop lands in another program, so only a completed drop inside
    // this one can count as Trash.
    endDrag(action != Qt::IgnoreAction && isTrashTarget(drag->target()));
    drag->deleteLater();
}

