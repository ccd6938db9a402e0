#pragma once

#include "Space_Atlas/operations/OperationsManagerState.h"
#include "Space_Atlas/scan/CollectionAction.h"

#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

class OperationItem;
class OperationsListItem;
class OperationsListViewRepresentationListener;

// The model behind the outline of the review and result sheet: the command's items, state,
// action and destination folder. The items show as one flat list, or, once a run has both
// processed and unprocessed items, as two groups: "Not removed items" first, then "Removed
// items". The groups are made anew at every rebuild. Main thread only.
class OperationsListViewRepresentation {
public:
    explicit OperationsListViewRepresentation(std::vector<std::shared_ptr<OperationItem>> items);

    std::weak_ptr<OperationsListViewRepresentationListener> listener() const { return m_listener; }
    void setListener(std::weak_ptr<OperationsListViewRepresentationListener> listener)
    {
        m_listener = std::move(listener);
    }

    // Setting the state or the action tells the listener, even when it did not change.
    const OperationsManagerState& state() const { return m_state; }
    void setState(const OperationsManagerState& state);
    CollectionAction action() const { return m_action; }
    void setAction(CollectionAction action);

    const std::vector<std::shared_ptr<OperationItem>>& privateItems() const { return m_privateItems; }
    void setPrivateItems(std::vector<std::shared_ptr<OperationItem>> items)
    {
        m_privateItems = std::move(items);
    }
    const std::vector<std::shared_ptr<OperationsListItem>>& displayItems() const { return m_displayItems; }
    const std::optional<QUrl>& destinationFolder() const { return m_destinationFolder; }
    void setDestinationFolder(std::optional<QUrl> folder) { m_destinationFolder = std::move(folder); }

    // After a run: the items, the folder, then the state (the listener hears the state
    // change first), then the rows are rebuilt.
    void update(const OperationsManagerState& state, std::vector<std::shared_ptr<OperationItem>> items,
        std::optional<QUrl> destinationFolder);
    // Splits the items into groups or a flat list, then tells the listener.
    void rebuildDisplayItems();

    // The outline's queries; `item` null is the top level. A group answers its items, any
    // other item none. `child` takes only indexes below what numberOfChildren answered.
    std::size_t numberOfChildren(const OperationsListItem* item) const;
    std::shared_ptr<OperationsListItem> child(std::size_t index, const OperationsListItem* item) const;

private:
    std::weak_ptr<OperationsListViewRepresentationListener> m_listener;
    OperationsManagerState m_state = OperationsManagerState::review();
    CollectionAction m_action = CollectionAction::remove;
    std::vector<std::shared_ptr<OperationItem>> m_privateItems;
    std::vector<std::shared_ptr<OperationsListItem>> m_displayItems;
    std::optional<QUrl> m_destinationFolder;
};
