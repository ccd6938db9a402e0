/*
 * Ties a removal item to the operation item and error it came from.
 */
#include "Space_Atlas/operations/RootFileRemoveItem.h"

#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/UnifiedRemoveErrorInfo.h"

// The base is built before the members, so the path is read before `fileItem` is moved away; a
// null item gives no path.
RootFileRemoveItem::RootFileRemoveItem(std::shared_ptr<OperationItem> fileItem,
    std::shared_ptr<const UnifiedRemoveErrorInfo> errorInfo, std::shared_ptr<const RemovalFileFacts> facts)
    : FinderRemoverItem(fileItem ? std::optional<QByteArray>(fileItem->path()) : std::nullopt, std::move(facts))
    , m_fileItem(std::move(fileItem))
    , m_errorInfo(std::move(errorInfo))
{
}
