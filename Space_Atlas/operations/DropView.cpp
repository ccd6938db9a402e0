/*
 * Turns Qt's drag events into calls on a weakly held collection, and the collection's answer back
 * into an accepted or ignored event. The enter event asks once and keeps the resulting action in
 * m_answer; move events replay it without asking again, and a leave or drop resets it.
 */
#include "Space_Atlas/operations/DropView.h"

#include "Space_Atlas/operations/CollectionProtocol.h"
#include "Space_Atlas/operations/SafeDropAction.h"

#include <QDropEvent>

DropView::DropView(QWidget* parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
}

Qt::DropAction DropView::draggingEntered(const QMimeData& data)
{
    const std::shared_ptr<CollectionProtocol> collection = mcontr();
    const Qt::DropAction answer = collection ? collection->draggingEntered(data) : Qt::IgnoreAction;
    update();
    return answer;
}

void DropView::draggingExited()
{
    if (const std::shared_ptr<CollectionProtocol> collection = mcontr())
        collection->draggingExited();
    update();
}

bool DropView::performDragOperation(const QMimeData& data)
{
    const std::shared_ptr<CollectionProtocol> collection = mcontr();
    const bool taken = collection && collection->performDragOperation(data);
    update();
    return taken;
}

void DropView::dragEnterEvent(QDragEnterEvent* event)
{
    const Qt::DropAction answer = draggingEntered(*event->mimeData());
    // The collection's answer counts only as yes or no here. The action itself is picked by
    // safeDropAction from those the drag source permits, and IgnoreAction from either side refuses
    // the drag.
    m_answer = answer == Qt::IgnoreAction ? Qt::IgnoreAction : safeDropAction(event->possibleActions());
    if (m_answer == Qt::IgnoreAction)
        return event->ignore();
    event->setDropAction(m_answer);
    event->accept();
}

void DropView::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_answer == Qt::IgnoreAction)
        return event->ignore();
    event->setDropAction(m_answer);
    event->accept();
}

void DropView::dragLeaveEvent(QDragLeaveEvent*)
{
    m_answer = Qt::IgnoreAction;
    draggingExited();
}

void DropView::dropEvent(QDropEvent* event)
{
    // Taken out before the reset, so a refused drop also leaves the next drag starting from
    // IgnoreAction.
    const Qt::DropAction action = m_answer;
    m_answer = Qt::IgnoreAction;
    if (action == Qt::IgnoreAction || !performDragOperation(*event->mimeData()))
        return event->ignore();
    event->setDropAction(action);
    event->accept();
}
