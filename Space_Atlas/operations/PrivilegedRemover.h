#pragma once

#include <functional>
#include <memory>
#include <vector>

class OperationItem;
class UnifiedRemovedInfoCheckListener;

// The removal with administrator rights that the site edition gives the items whose move to
// the Trash failed. It reports the items it removed to the performer
// (UnifiedRemovedInfoCheckListener::onRemovedInfosChecked) at most once, then calls `completion`
// once.
class PrivilegedRemover {
public:
    virtual ~PrivilegedRemover() = default;
    virtual void removeItems(const std::vector<std::shared_ptr<OperationItem>>& failedItems,
        std::weak_ptr<UnifiedRemovedInfoCheckListener> listener, std::function<void()> completion)
        = 0;
};
