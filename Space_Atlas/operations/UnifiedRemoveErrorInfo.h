#pragma once

#include "Space_Atlas/operations/OperationError.h"
#include "Space_Atlas/operations/OperationResult.h"

#include <memory>

class OperationItem;

// An item whose move to the Trash failed, with the error of that failure.
class UnifiedRemoveErrorInfo {
public:
    // None when the item is not failed.
    static std::shared_ptr<const UnifiedRemoveErrorInfo> make(const std::shared_ptr<OperationItem>& item);

    UnifiedRemoveErrorInfo(std::shared_ptr<OperationItem> item, OperationError error, OperationResult result);

    const std::shared_ptr<OperationItem>& item() const { return m_item; }
    const OperationError& error() const { return m_error; }
    const OperationResult& operationResult() const { return m_operationResult; }

private:
    const std::shared_ptr<OperationItem> m_item;
    const OperationError m_error;
    const OperationResult m_operationResult;
};
