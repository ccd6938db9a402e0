#pragma once

#include <memory>
#include <vector>

class FinderRemover;
class FinderRemoverItem;

// What a script remover reports, on the main thread.
class FinderRemoverListener {
public:
    virtual ~FinderRemoverListener() = default;
    // The administrator script did not run to its end (the prompt was refused, the helper ended).
    virtual void onUserWasNotAllowedExecuteRemover(FinderRemover& remover) = 0;
    // Once per run, with the items that are gone from their place (possibly none).
    virtual void onRemoverDidRemove(
        FinderRemover& remover, const std::vector<std::shared_ptr<FinderRemoverItem>>& items)
        = 0;
    // Once per run, right after onRemoverDidRemove.
    virtual void onRemoverFinished(FinderRemover& remover) = 0;
};
