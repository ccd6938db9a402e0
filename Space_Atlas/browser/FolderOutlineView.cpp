/*
 * Runs the list of one column: hover frame, keys, presses and drags out. Pointer events go from
 * viewportEvent() to the highlight controller, which reports a new row through
 * didChangeHighlightedRow(), and that passes it to the listener. m_ignoreMouseEvents cuts this
 * path and also blocks presses, double clicks and drags. Listener and drag source are held weakly
 * and looked up for each use.
 */
#include "Space_Atlas/browser/FolderOutlineView.h"

#include "Space_Atlas/controls/CustomScroller.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

FolderOutlineView::FolderOutlineView(QWidget* parent)
    : QListView(parent)
{
    // Lets the list measure one row and use its size for the rest, which matters in long folders.
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CustomScroller::installOn(*this);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    highlightController().updateTrackingArea();
    updateCursor();
}

TableViewHighlightController& FolderOutlineView::highlightController()
{
    // Made on first use, with this view as both the list to watch and the delegate to tell.
    if (!m_highlightController)
        m_highlightController = std::make_unique<TableViewHighlightController>(*this, *this);
    return *m_highlightController;
}

std::shared_ptr<HighlightedRowChangesListener> FolderOutlineView::listener() const
{
    return m_listener ? m_listener->lock() : nullptr;
}

void FolderOutlineView::setIgnoreMouseEvents(bool ignore)
{
    // Set before updateCursor(), which reads it to choose the pointer shape.
    m_ignoreMouseEvents = ignore;
    // A column that ignores the mouse must not take the focus on a press either.
    setFocusPolicy(ignore ? Qt::NoFocus : Qt::StrongFocus);
    updateCursor();
    // From now on viewportEvent() keeps the Leave event from the controller, so the frame would
    // stay if it were not removed here.
    if (ignore)
        highlightController().clearHighlight();
}

void FolderOutlineView::updateCursor()
{
    viewport()->setCursor(m_ignoreMouseEvents ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FolderOutlineView::didChangeHighlightedRow(TableViewHighlightController&, int row)
{
    if (const auto target = listener())
        target->outlineViewDidChange(row);
}

void FolderOutlineView::keyPressEvent(QKeyEvent* event)
{
    const auto target = listener();
    if (!target) {
        // An ignored key event goes on to the parent widget.
        event->ignore();
        return;
    }
    // The listener gets the key first; the list handles it only when the listener answers false.
    if (!target->processKeyDownWith(*event))
        QListView::keyPressEvent(event);
}

bool FolderOutlineView::viewportEvent(QEvent* event)
{
    if (!m_ignoreMouseEvents) {
        TableViewHighlightController& controller = highlightController();
        switch (event->type()) {
        case QEvent::Enter:
            if (controller.handleMouseEntered(*event))
                return true;
            break;
        case QEvent::Leave:
            if (controller.handleMouseExited(*event))
                return true;
            break;
        // The repaint comes before the controller handles the move, so it covers the row
        // highlighted until now.
        case QEvent::MouseMove:
            // The information button under the pointer shows its hover image.
            viewport()->update(TableViewHighlightController::rowRect(*this, controller.higlightedRow()));
            // A move with a pressed button is a drag and stays the list's own.
            if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton
                && controller.handleMouseMoved(*event))
                return true;
            break;
        default:
            break;
        }
    }
    return QListView::viewportEvent(event);
}

void FolderOutlineView::mousePressEvent(QMouseEvent* event)
{
    // Tested before the button, so a right press on a disabled column also reaches the listener.
    if (m_ignoreMouseEvents) {
        event->accept();
        if (const auto target = listener())
            target->onDisabledOutlinePressed();
        return;
    }
    // The context menu acts on an unselected row alone; the selection stays.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void FolderOutlineView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as this event, so the listener hears of a double
    // click once.
    if (m_ignoreMouseEvents) {
        event->accept();
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void FolderOutlineView::paintEvent(QPaintEvent* event)
{
    // The frame goes on top of the painted rows.
    QListView::paintEvent(event);
    QPainter painter(viewport());
    highlightController().drawHighlight(painter);
}

void FolderOutlineView::setDragSource(std::optional<WeakReference<FolderOutlineDragSource>> source)
{
    m_dragSource = std::move(source);
    // Depends on whether a source was set, not on whether it still exists; startDrag() checks
    // that.
    setDragEnabled(m_dragSource.has_value());
    setDragDropMode(m_dragSource ? QAbstractItemView::DragOnly : QAbstractItemView::NoDragDrop);
    // Inside the program a drag moves; the file manager may copy or link the paths.
    setDefaultDropAction(Qt::MoveAction);
}

void FolderOutlineView::startDrag(Qt::DropActions)
{
    const auto source = m_dragSource ? m_dragSource->lock() : nullptr;
    if (!source || m_ignoreMouseEvents)
        return;
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.append(index.row());
    // The source gets the rows from top to bottom, whatever order they were selected in.
    std::sort(rows.begin(), rows.end());
    std::unique_ptr<QMimeData> data = source->outlineViewBeginDrag(rows);
    // After a refusal no drag runs, and outlineViewDragEnded() is not called.
    if (!data)
        return;
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data, hence the release().
    drag->setMimeData(data.release());
    // Returns only when the drag is over. The offered actions are fixed here, and the parameter is
    // not used.
    drag->exec(Qt::MoveAction | Qt::CopyAction | Qt::LinkAction, Qt::MoveAction);
    // The source may be gone when the drag ends: look it up again.
    if (const auto after = m_dragSource ? m_dragSource->lock() : nullptr)
        after->outlineViewDragEnded();
}
