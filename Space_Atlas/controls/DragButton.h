#pragma once

#include <QCursor>
#include <QPushButton>

#include <functional>

// A button that can be dragged out of its container: it reports a click, the start of a
// drag, a drop outside its container and a drop on a destination that takes the item
// away, each to a handler of its owner. Its own clicked signal is never sent. Disabled, it
// ignores the pointer entirely.
//
// No Linux desktop destination removes a dragged item, so a removing drop only reaches it
// from whoever runs the drag; any deletion it leads to goes through the application's
// review of removals.
class DragButton : public QPushButton {
public:
    // What the destination did with the dragged item.
    enum class DragOperation { none, remove, other };

    explicit DragButton(QWidget* parent = nullptr);

    // The drag started; the handler starts the actual drag with this button as its source.
    void setSelDrag(std::function<void(QMouseEvent&)> handler) { m_onDrag = std::move(handler); }
    void setSelDelete(std::function<void(DragButton&)> handler) { m_onDelete = std::move(handler); }
    void setSelDraggedNone(std::function<void(DragButton&)> handler) { m_onDraggedNone = std::move(handler); }
    void setSelClick(std::function<void(DragButton&)> handler) { m_onClick = std::move(handler); }

    bool wasDragging() const { return m_wasDragging; }
    // Inside the application nothing takes the item; outside only a removing destination.
    static Qt::DropActions draggingSourceOperationMask(bool local);

    // The dragged image's lower-left corner moved to `screenPoint`: over the container the
    // usual arrow, elsewhere the cursor that says the item will go away.
    void draggedImageMovedTo(const QSize& imageSize, const QPoint& screenPoint);
    void draggedImageEndedAt(const QSize& imageSize, const QPoint& screenPoint, DragOperation operation);
    // The cursor the drag shows now.
    const QCursor& dragCursor() const { return m_dragCursor; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Whether the dragged image's centre lies in the visible part of the container.
    bool imageCentreInContainer(const QSize& imageSize, const QPoint& screenPoint) const;

    std::function<void(QMouseEvent&)> m_onDrag;
    std::function<void(DragButton&)> m_onDelete;
    std::function<void(DragButton&)> m_onDraggedNone;
    std::function<void(DragButton&)> m_onClick;
    bool m_wasDragging = false;
    QCursor m_dragCursor { Qt::ArrowCursor };
};
