/*
 * Pairs a failed item with its error and result as they stood when the object was made, so later
 * changes of the item's state do not reach it.
 */
#include "Space_Atlas/operations/UnifiedRemoveErrorInfo.h"

#include "Space_Atlas/operations/OperationItem.h"

std::shared_ptr<const UnifiedRemoveErrorInfo> UnifiedRemoveErrorInfo::make(
    const std::shared_ptr<OperationItem>& item)
{
    if (!item)
        return nullptr;
    // Read once, so that the check, the error and the stored result all agree.
    const OperationResult state = item->state();
    const std::optional<OperationError> error = state.error();
    if (!state.isFailed() || !error)
        return nullptr;
    return std::make_shared<const UnifiedRemoveErrorInfo>(item, *error, state);
}

UnifiedRemoveErrorInfo::UnifiedRemoveErrorInfo(
    std::shared_ptr<OperationItem> item, OperationError error, OperationResult result)
    : m_item(std::move(item))
    , m_error(std::move(error))
    , m_operationResult(std::move(result))
{
}
