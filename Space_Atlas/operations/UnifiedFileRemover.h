#pragma once

#include "Space_Atlas/operations/PrivilegedRemover.h"
#include "Space_Atlas/operations/RemoveMode.h"

class BashTasksManager;
class RemovalFileFacts;
class RootFileRemover;

// The site edition's second try for the items whose move to the Trash failed: each is
// pre-checked, and those that administrator rights can help (read-only access, locked, no
// right to delete) go to the root remover; the others stay failed.
class UnifiedFileRemover : public PrivilegedRemover {
public:
    // Without facts or a manager, the system's and the shared task manager.
    explicit UnifiedFileRemover(std::shared_ptr<const RemovalFileFacts> facts = nullptr,
        std::weak_ptr<BashTasksManager> manager = {});

    static const std::shared_ptr<UnifiedFileRemover>& shared();
    // The privileged remover of an edition (the SPACE_ATLAS_TARGET build setting): the shared
    // one for the site edition (0), none for the delivered build, which never escalates.
    static std::shared_ptr<PrivilegedRemover> forEdition(int target);

    // Returns after the pre-checks and the start of the first script; the outcome and then
    // the completion arrive on the main thread. With nothing to escalate only the completion
    // runs, at once, on the calling thread.
    void removeItems(const std::vector<std::shared_ptr<OperationItem>>& failedItems,
        std::weak_ptr<UnifiedRemovedInfoCheckListener> listener, std::function<void()> completion) override;

    static RemoveMode removeMode() { return RemoveMode::toTrash; }

private:
    const std::shared_ptr<const RemovalFileFacts> m_facts;
    const std::shared_ptr<RootFileRemover> m_rootRemover;
};
