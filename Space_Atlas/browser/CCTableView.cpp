/*
 * Paints in two passes: the selection boxes first, then the cells through QTableView, whose
 * highlight is transparent so that the boxes stay visible. A right click goes through
 * menuForEvent, which settles the selection before the menu opens.
 */
#include "Space_Atlas/browser/CCTableView.h"

#include "Space_Atlas/browser/TableViewHighlightController.h"
#include "Space_Atlas/textkit/ColorExtra.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>

CCTableView::CCTableView(QWidget* parent)
    : QTableView(parent)
{
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // The selection box is the table's own; the cells draw none.
    QPalette clear = palette();
    clear.setColor(QPalette::Highlight, Qt::transparent);
    setPalette(clear);
}

bool CCTableView::isGroupRow(int row) const
{
    // A model that does not answer this role yields an invalid QVariant, which reads as false: an
    // ordinary row.
    return model() && model()->index(row, 0, rootIndex()).data(groupRowRole).toBool();
}

QMenu* CCTableView::menuForEvent(QPoint viewportPosition)
{
    const int row = rowAt(viewportPosition.y());
    // Below the last row rowAt gives -1; the selection then stays as it is and the menu still
    // opens.
    if (row >= 0 && model() && row < model()->rowCount(rootIndex())) {
        if (isGroupRow(row))
            return nullptr;
        // With rows 2 to 4 selected, a click on 3 keeps all three for the menu, while a click on 6
        // moves the selection there.
        if (!selectionModel()->isRowSelected(row, rootIndex()))
            selectRow(row);
    }
    return m_tableMenu;
}

void CCTableView::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* menu = menuForEvent(viewport()->mapFrom(this, event->pos())))
        menu->popup(event->globalPos());
    event->accept();
}

void CCTableView::paintEvent(QPaintEvent* event)
{
    // The painter must end with this block, since QTableView::paintEvent opens its own on the same
    // viewport.
    if (selectionModel() && model()) {
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        for (const QModelIndex& index : selectionModel()->selectedRows()) {
            const QRect row = TableViewHighlightController::rowRect(*this, index.row());
            if (row.isEmpty())
                continue;
            // Half a pixel inward, the one-pixel outline covers whole pixels and stays within the
            // row: a left edge at 0 is stroked from 0 to 1.
            const QRectF box = QRectF(row).adjusted(0.5, 0.5, -0.5, -0.5);
            painter.fillRect(box, ColorExtra::leftPanelSelectionEmphasizedColor());
            painter.setPen(QPen(ColorExtra::leftPanelSelectionBorderColor(), 1));
            painter.drawRect(box);
        }
    }
    QTableView::paintEvent(event);
}
