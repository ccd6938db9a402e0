#pragma once

#include "Space_Atlas/operations/FinderRemoverItem.h"

class OperationItem;
class UnifiedRemoveErrorInfo;

// A failed item on its way to the privileged removal, pre-checked at its path when made.
class RootFileRemoveItem : public FinderRemoverItem {
public:
    RootFileRemoveItem(std::shared_ptr<OperationItem> fileItem,
        std::shared_ptr<const UnifiedRemoveErrorInfo> errorInfo,
        std::shared_ptr<const RemovalFileFacts> facts = nullptr);

    const std::shared_ptr<OperationItem>& fileItem() const { return m_fileItem; }
    const std::shared_ptr<const UnifiedRemoveErrorInfo>& errorInfo() const { return m_errorInfo; }

private:
    const std::shared_ptr<OperationItem> m_fileItem;
    const std::shared_ptr<const UnifiedRemoveErrorInfo> m_errorInfo;
};
