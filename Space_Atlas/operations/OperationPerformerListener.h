#pragma once

#include <QByteArrayList>

#include <memory>
#include <vector>

class OperationItem;
class OperationPerformer;

// Where a performer reports; called on the performer's progress queue, so a listener that
// touches the interface moves to the main thread itself.
class OperationPerformerListener {
public:
    virtual ~OperationPerformerListener() = default;

    // At the start, then about once a second until the run completes.
    virtual void operationPerformerDidUpdateProgress(OperationPerformer* performer, double progress) = 0;
    // Once, when the run has completed: the items given to the run, the paths that left their
    // place (they leave the scanned tree) and the paths processed (they leave the selection).
    virtual void operationPerformerDidCompleteItems(const std::vector<std::shared_ptr<OperationItem>>& items,
        const QByteArrayList& removedPaths, const QByteArrayList& processedPaths)
        = 0;
};
