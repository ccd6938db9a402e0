/*
 * Judges a drag by its formats alone and leaves reading the data to the pasteboard object at the
 * drop.
 */
#include "Space_Atlas/operations/CollectionDropTarget.h"

#include "Space_Atlas/operations/CollectionPasteboard.h"

#include <QMimeData>

CollectionDropTarget::CollectionDropTarget(std::shared_ptr<CollectionPasteboard> pasteboard)
    : m_pasteboard(std::move(pasteboard))
{
}

Qt::DropAction CollectionDropTarget::draggingEntered(const QMimeData& pasteboard)
{
    for (const QString& type : CollectionPasteboard::readablePasteboardTypes()) {
        if (pasteboard.hasFormat(type)) {
            m_highlighted = true;
            return Qt::CopyAction;
        }
    }
    return Qt::IgnoreAction;
}

bool CollectionDropTarget::performDragOperation(const QMimeData& pasteboard)
{
    const bool added = m_pasteboard->readSelectionFromPasteboard(pasteboard);
    // Cleared whether or not anything was added, since Qt sends no leave event after a drop.
    m_highlighted = false;
    return added;
}
