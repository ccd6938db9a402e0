/*
 * Sorts the command's items into the rows an outline shows and answers the outline's queries about
 * them. Changes to state or action go straight to the weakly held listener, while the rows change
 * only in rebuildDisplayItems(), which sends its own notice.
 */
#include "Space_Atlas/operations/OperationsListViewRepresentation.h"

#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/OperationsGroup.h"
#include "Space_Atlas/operations/OperationsListViewRepresentationListener.h"
#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"

OperationsListViewRepresentation::OperationsListViewRepresentation(
    std::vector<std::shared_ptr<OperationItem>> items)
    : m_privateItems(std::move(items))
{
    rebuildDisplayItems();
}

void OperationsListViewRepresentation::setState(const OperationsManagerState& state)
{
    m_state = state;
    if (const auto listener = m_listener.lock())
        listener->representationStateChanged();
}

void OperationsListViewRepresentation::setAction(CollectionAction action)
{
    m_action = action;
    if (const auto listener = m_listener.lock())
        listener->representationStateChanged();
}

void OperationsListViewRepresentation::update(const OperationsManagerState& state,
    std::vector<std::shared_ptr<OperationItem>> items, std::optional<QUrl> destinationFolder)
{
    m_privateItems = std::move(items);
    m_destinationFolder = std::move(destinationFolder);
    // During this notice privateItems() is already new, but displayItems() still holds the old
    // rows.
    setState(state);
    rebuildDisplayItems();
}

void OperationsListViewRepresentation::rebuildDisplayItems()
{
    m_displayItems.clear();
    std::vector<std::shared_ptr<OperationItem>> removed;
    std::vector<std::shared_ptr<OperationItem>> notRemoved;
    // Whatever isn't a success, including an item not yet processed, lands in notRemoved. The
    // original order is kept within each part.
    for (const std::shared_ptr<OperationItem>& item : m_privateItems)
        (item->state().isSuccess() ? removed : notRemoved).push_back(item);

    // Five items with two successes give two rows, groups of three and two. Five successes give
    // five plain rows, and no items give none.
    if (!removed.empty() && !notRemoved.empty()) {
        m_displayItems.push_back(std::make_shared<OperationsGroup>(
            std::move(notRemoved), RemoveListViewControllerLocalizable::notRemovedItemsSectionTitle()));
        m_displayItems.push_back(std::make_shared<OperationsGroup>(
            std::move(removed), RemoveListViewControllerLocalizable::removedItemsSectionTitle()));
    } else {
        for (const auto& item : removed.empty() ? notRemoved : removed)
            m_displayItems.push_back(item);
    }
    if (const auto listener = m_listener.lock())
        listener->representationItemsChanged();
}

std::size_t OperationsListViewRepresentation::numberOfChildren(const OperationsListItem* item) const
{
    if (!item)
        return m_displayItems.size();
    if (const auto* group = dynamic_cast<const OperationsGroup*>(item))
        return group->items().size();
    return 0;
}

std::shared_ptr<OperationsListItem> OperationsListViewRepresentation::child(
    std::size_t index, const OperationsListItem* item) const
{
    // A null item fails the cast and falls through to the top level, as does an item that isn't a
    // group. at() throws on an index out of range.
    if (const auto* group = dynamic_cast<const OperationsGroup*>(item))
        return group->items().at(index);
    return m_displayItems.at(index);
}
