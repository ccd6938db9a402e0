#include "Space_Atlas/browser/FilesTableView.h"

#include "Space_Atlas/browser/TableViewHighlightController.h"

#include <QEnterEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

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
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
}

int FilesTableView::hiliteRow(int row)
{
    const int previous = m_mnHilited;
    m_mnHilited = row;
    if (m_FTController) {
        if (const auto controller = m_FTController->lock())
            controller->setHiliteOnRadial(*this);
    }
    viewport()->update();
    return previous;
}

void FilesTableView::hiliteRowAtPointer(QPoint viewportPosition)
{
    const int row = TableViewHighlightController::rowAtPoint(*this, viewportPosition);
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

void FilesTableView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    TableViewHighlightController::drawHoverFrame(painter, *this, m_mnHilited);
}
