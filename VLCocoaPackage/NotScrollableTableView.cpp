/*
 * Accepts wheel events without calling QTableView, leaving its scroll bars untouched.
 */
#include "VLCocoaPackage/NotScrollableTableView.h"

#include <QWheelEvent>

void NotScrollableTableView::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
