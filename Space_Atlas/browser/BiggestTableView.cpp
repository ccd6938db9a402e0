/*
 * The listener's answer decides whether the base table sees a key: true ends the handling there.
 */
#include "Space_Atlas/browser/BiggestTableView.h"

#include <QKeyEvent>

void BiggestTableView::keyPressEvent(QKeyEvent* event)
{
    const auto listener = m_listener ? m_listener->lock() : nullptr;
    if (!listener) {
        event->ignore();
        return;
    }
    if (!listener->processKeyDownWith(*event))
        FilesTableView::keyPressEvent(event);
}
