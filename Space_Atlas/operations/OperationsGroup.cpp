/*
 * Keeps a fixed list of items under a title and reports each setExpanded() call to a weakly held
 * listener.
 */
#include "Space_Atlas/operations/OperationsGroup.h"

#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/OperationsGroupListener.h"

OperationsGroup::OperationsGroup(std::vector<std::shared_ptr<OperationItem>> items, QString name)
    : m_items(std::move(items))
    , m_name(std::move(name))
{
}

void OperationsGroup::setExpanded(bool expanded)
{
    // Stored first, because the listener reads isExpanded() back.
    m_isExpanded = expanded;
    if (const std::shared_ptr<OperationsGroupListener> listener = m_listener.lock())
        listener->groupExpandedStateChanged();
}
