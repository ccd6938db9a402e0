/*
 * Tells a click from a drag by one flag, m_wasDragging: a press clears it, the first move with the
 * left button down sets it, and a release counts as a click while it is clear. Whoever runs the
 * drag reports back through draggedImageMovedTo() and draggedImageEndedAt().
 */
#include "Space_Atlas/controls/DragButton.h"

#include <QMouseEvent>

DragButton::DragButton(QWidget* parent)
    : QPushButton(parent)
{
}

Qt::DropActions DragButton::draggingSourceOperationMask(bool local)
{
    return local ? Qt::IgnoreAction : Qt::MoveAction;
}

void DragButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!isEnabled())
        return;
    m_wasDragging = false;
    // The base class handler isn't called, so the pressed look is set by hand here and undone on
    // move or release.
    setDown(true);
    repaint();
}

void DragButton::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!isEnabled() || !(event->buttons() & Qt::LeftButton))
        return;
    setDown(false);
    if (m_wasDragging)
        return;
    if (m_onDrag)
        m_onDrag(*event);
    m_wasDragging = true;
}

void DragButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!isEnabled() || m_wasDragging)
        return;
    setDown(false);
    repaint();
    if (m_onClick)
        m_onClick(*this);
}

bool DragButton::imageCentreInContainer(const QSize& imageSize, const QPoint& screenPoint) const
{
    const QWidget* container = parentWidget();
    if (!container)
        return false;
    // Screen coordinates grow downwards: the lower-left corner is above the centre by half a height.
    const QPoint centre
        = container->mapFromGlobal(screenPoint) + QPoint(imageSize.width() / 2, -imageSize.height() / 2);
    // A 40 by 20 image whose corner maps to (100, 100) has its centre at (120, 90).
    return container->visibleRegion().boundingRect().contains(centre);
}

void DragButton::draggedImageMovedTo(const QSize& imageSize, const QPoint& screenPoint)
{
    m_dragCursor
        = QCursor(imageCentreInContainer(imageSize, screenPoint) ? Qt::ArrowCursor : Qt::ForbiddenCursor);
}

void DragButton::draggedImageEndedAt(
    const QSize& imageSize, const QPoint& screenPoint, DragOperation operation)
{
    m_dragCursor = QCursor(Qt::ArrowCursor);
    if (operation == DragOperation::remove) {
        if (m_onDelete)
            m_onDelete(*this);
        return;
    }
    // Another destination took the item, so no handler is told. With none, the owner hears of it
    // when the centre lies outside the container.
    if (operation != DragOperation::none)
        return;
    if (!imageCentreInContainer(imageSize, screenPoint) && m_onDraggedNone)
        m_onDraggedNone(*this);
}
