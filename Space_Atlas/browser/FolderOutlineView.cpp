#include "Space_Atlas/browser/FolderOutlineView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

FolderOutlineView::FolderOutlineView(QWidget* parent)
    : QListView(parent)
{
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    highlightController().updateTrackingArea();
    updateCursor();
}

TableViewHighlightController& FolderOutlineView::highlightController()
{
    if (!m_highlightController)
        m_highlightController = std::make_unique<TableViewHighlightController>(*this, *this);
    return *m_highlightController;
}

std::shared_ptr<HiglightedRowChangesListener> FolderOutlineView::listener() const
{
    return m_listener ? m_listener->lock() : nullptr;
}

void FolderOutlineView::setIgnoreMouseEvents(bool ignore)
{
    m_ignoreMouseEvents = ignore;
    // A column that ignores the mouse must not take the focus on a press either.
    setFocusPolicy(ignore ? Qt::NoFocus : Qt::StrongFocus);
    updateCursor();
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
        event->ignore();
        return;
    }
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
    if (m_ignoreMouseEvents) {
        event->accept();
        if (const auto target = listener())
            target->onDisabledOutlinePressed();
        return;
    }
    QListView::mousePressEvent(event);
}

void FolderOutlineView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_ignoreMouseEvents) {
        event->accept();
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void FolderOutlineView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    QPainter painter(viewport());
    highlightController().drawHighlight(painter);
}
