/*
 * Sorts failed items into those worth a retry with more rights and those that stay failed, then
 * passes the first group to the root remover. One pass builds both lists from each item's error
 * and the file facts shared by all items.
 */
#include "Space_Atlas/operations/UnifiedFileRemover.h"

#include "Space_Atlas/operations/RootFileRemoveItem.h"
#include "Space_Atlas/operations/RootFileRemover.h"
#include "Space_Atlas/operations/UnifiedRemoveErrorInfo.h"

UnifiedFileRemover::UnifiedFileRemover(
    std::shared_ptr<const RemovalFileFacts> facts, std::weak_ptr<BashTasksManager> manager)
    : m_facts(std::move(facts))
    , m_rootRemover(std::make_shared<RootFileRemover>(std::move(manager)))
{
}

const std::shared_ptr<UnifiedFileRemover>& UnifiedFileRemover::shared()
{
    static const std::shared_ptr<UnifiedFileRemover> remover = std::make_shared<UnifiedFileRemover>();
    return remover;
}

std::shared_ptr<PrivilegedRemover> UnifiedFileRemover::forEdition(int target)
{
    // Callers must expect null for every target but 0.
    if (target != 0)
        return nullptr;
    return shared();
}

void UnifiedFileRemover::removeItems(const std::vector<std::shared_ptr<OperationItem>>& failedItems,
    std::weak_ptr<UnifiedRemovedInfoCheckListener> listener, std::function<void()> completion)
{
    RootFileRemover::Items toTrash;
    RootFileRemover::Items permanently;
    for (const std::shared_ptr<OperationItem>& item : failedItems) {
        const std::shared_ptr<const UnifiedRemoveErrorInfo> info = UnifiedRemoveErrorInfo::make(item);
        // Null items and items that have not failed yield no info and are dropped.
        if (!info)
            continue;
        auto rootItem = std::make_shared<RootFileRemoveItem>(item, info, m_facts);
        if (!rootItem->isCanBeRemovedPermanently(false))
            continue;
        (removeMode() == RemoveMode::toTrash ? toTrash : permanently).push_back(std::move(rootItem));
    }
    // Called even when both lists are empty, because the completion travels with this call and has
    // no other way to run.
    m_rootRemover->removeItems(toTrash, permanently, std::move(listener), std::move(completion));
}
