#pragma once

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

class OperationItem;

// Hears, once per privileged removal, which failed items are gone from their place.
class UnifiedRemovedInfoCheckListener {
public:
    // An item the privileged remover removed, with where it is now when it knows that.
    struct RemovedInfo {
        std::shared_ptr<OperationItem> item;
        std::optional<QByteArray> trashedPath;
    };

    virtual ~UnifiedRemovedInfoCheckListener() = default;
    virtual void onRemovedInfosChecked(const std::vector<RemovedInfo>& infos) = 0;
};
