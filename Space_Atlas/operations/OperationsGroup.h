#pragma once

#include "Space_Atlas/operations/OperationsListItem.h"

#include <QString>

#include <memory>
#include <vector>

class OperationItem;
class OperationsGroupListener;

// A titled group of the operations list ("Removed items", "Not removed items"). Made
// expanded; every change of the expansion is told to the listener, even to the same value.
// Main thread only.
class OperationsGroup : public OperationsListItem {
public:
    OperationsGroup(std::vector<std::shared_ptr<OperationItem>> items, QString name);

    const std::vector<std::shared_ptr<OperationItem>>& items() const { return m_items; }
    const QString& name() const { return m_name; }

    std::weak_ptr<OperationsGroupListener> listener() const { return m_listener; }
    void setListener(std::weak_ptr<OperationsGroupListener> listener) { m_listener = std::move(listener); }

    bool isExpanded() const { return m_isExpanded; }
    void setExpanded(bool expanded);

private:
    std::weak_ptr<OperationsGroupListener> m_listener;
    const std::vector<std::shared_ptr<OperationItem>> m_items;
    const QString m_name;
    bool m_isExpanded = true;
};
