#pragma once

#include <QUrl>

#include <memory>
#include <vector>

class OperationItem;
class OperationPerformerListener;

// One run of a remove, move or copy command over a list of items. A performer serves one
// run: every run, a retry included, gets a new one. There is no cancel.
class OperationPerformer {
public:
    virtual ~OperationPerformer() = default;

    // Starts the run and returns at once. The listener is held weakly.
    virtual void performWithItems(
        std::vector<std::shared_ptr<OperationItem>> items, std::weak_ptr<OperationPerformerListener> listener)
        = 0;
    virtual std::weak_ptr<OperationPerformerListener> listener() const = 0;
    virtual void setListener(std::weak_ptr<OperationPerformerListener> listener) = 0;
    // Where the items go: the user's Trash folder, or the folder chosen for move and copy.
    virtual QUrl destinationFolder() const = 0;
};
