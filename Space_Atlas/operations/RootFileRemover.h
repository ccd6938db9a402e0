#pragma once

#include "Space_Atlas/operations/FinderRemoverListener.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class BashTasksManager;
class UnifiedRemovedInfoCheckListener;
class UnifiedRemoveErrorInfo;

// Runs the script removers of one privileged removal one after another, and then tells the
// performer which items are gone, before its completion. One call at a time: a caller starts
// the next call only after the completion of the previous one.
class RootFileRemover : public FinderRemoverListener, public std::enable_shared_from_this<RootFileRemover> {
public:
    using Items = std::vector<std::shared_ptr<FinderRemoverItem>>;

    // Without a manager the removers use the shared one.
    explicit RootFileRemover(std::weak_ptr<BashTasksManager> manager = {});

    // Registers a remover per non-empty list and starts the first; with nothing to remove only
    // the completion runs, at once. The performer hears about the removed items once, on the
    // main thread, and then the completion runs.
    void removeItems(const Items& toTrash, const Items& permanently,
        std::weak_ptr<UnifiedRemovedInfoCheckListener> listener, std::function<void()> completion);

    void onUserWasNotAllowedExecuteRemover(FinderRemover& remover) override;
    void onRemoverDidRemove(FinderRemover& remover, const Items& items) override;
    void onRemoverFinished(FinderRemover& remover) override;

private:
    struct Task {
        std::shared_ptr<FinderRemover> remover;
        std::weak_ptr<UnifiedRemovedInfoCheckListener> listener;
        std::function<void()> completion;
    };

    void finishTaskOfRemover(FinderRemover& remover);
    // Starts the first waiting remover; one that refuses to start counts as finished.
    void startNext();

    const std::weak_ptr<BashTasksManager> m_manager;
    std::mutex m_lock;
    std::vector<Task> m_tasks;
    std::vector<std::shared_ptr<const UnifiedRemoveErrorInfo>> m_removedErrors;
};
