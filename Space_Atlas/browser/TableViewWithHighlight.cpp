/*
 * Joins the table with its hover controller, for which it is both the view and the delegate.
 * Viewport events pass through viewportEvent to the controller, which calls back into
 * didChangeHighlightedRow, and from there the row goes to the listener. Painting runs the table
 * first and the frame second.
 */
#include "Space_Atlas/browser/TableViewWithHighlight.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TableViewWithHighlight::TableViewWithHighlight(QWidget* parent)
    : QTableView(parent)
{
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    highlightController().updateTrackingArea();
}

TableViewHighlightController& TableViewWithHighlight::highlightController()
{
    // Created on first use, so whichever of the constructor, an event or a paint comes first finds
    // a controller.
    if (!m_highlightController)
        m_highlightController = std::make_unique<TableViewHighlightController>(*this, *this);
    return *m_highlightController;
}

std::shared_ptr<HighlightedRowChangesListener> TableViewWithHighlight::listener() const
{
    return m_listener ? m_listener->lock() : nullptr;
}

void TableViewWithHighlight::didChangeHighlightedRow(TableViewHighlightController&, int row)
{
    if (const auto target = listener())
        target->outlineViewDidChange(row);
}

void TableViewWithHighlight::keyPressEvent(QKeyEvent* event)
{
    const auto target = listener();
    if (!target) {
        // Without a listener the key goes on to the parent widget, and the table's own key
        // handling does not run.
        event->ignore();
        return;
    }
    if (!target->processKeyDownWith(*event))
        QTableView::keyPressEvent(event);
}

bool TableViewWithHighlight::viewportEvent(QEvent* event)
{
    TableViewHighlightController& controller = highlightController();
    bool handled = false;
    switch (event->type()) {
    case QEvent::Enter:
        handled = controller.handleMouseEntered(*event);
        break;
    case QEvent::Leave:
        handled = controller.handleMouseExited(*event);
        break;
    case QEvent::MouseMove:
        // A move with a pressed button is a drag and stays the table's own.
        handled = static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton
            && controller.handleMouseMoved(*event);
        break;
    default:
        break;
    }
    // True ends the event here, so QTableView sees only what the controller did not take.
    return handled || QTableView::viewportEvent(event);
}

void TableViewWithHighlight::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    highlightController().drawHighlight(painter);
}
