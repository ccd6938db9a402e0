#pragma once

#include "Space_Atlas/operations/FileTransfer.h"
#include "Space_Atlas/operations/OperationError.h"
#include "Space_Atlas/operations/OperationPerformer.h"

#include <QByteArray>
#include <QByteArrayList>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class CopyNamePlanner;
class OperationCountProgressTask;
class OperationScheduler;
class PerformerProgress;

namespace platform {
class SerialQueue;
}

// Copies or moves the items into the chosen folder, one at a time on the performer's own
// queue, in two passes: first every item gets its destination name (a free numbered name
// when the folder or an earlier item of the run holds its name), then the items are copied
// or moved in list order. Nothing is replaced: a name taken after planning gets the next
// free name. An item stored under a new name carries a warning; a source that vanished
// fails with code 1001. Progress: handled items (0.4), planned items (0.2) and a 2-second
// timer share (0.4); the completion report comes half a second after all are full, once.
class TransferPerformer : public OperationPerformer, public std::enable_shared_from_this<TransferPerformer> {
public:
    enum class Mode { copy, move };

    ~TransferPerformer() override;

    void performWithItems(std::vector<std::shared_ptr<OperationItem>> items,
        std::weak_ptr<OperationPerformerListener> listener) override;
    std::weak_ptr<OperationPerformerListener> listener() const override;
    void setListener(std::weak_ptr<OperationPerformerListener> listener) override;
    QUrl destinationFolder() const override { return m_destinationFolder; }
    Mode mode() const { return m_mode; }

protected:
    TransferPerformer(Mode mode, QUrl destinationFolder, std::shared_ptr<OperationScheduler> scheduler,
        std::shared_ptr<FileTransfer> transfer);

private:
    void run(std::vector<std::shared_ptr<OperationItem>> items,
        std::shared_ptr<OperationPerformerListener> listener);
    // The lists handed to the completion report, filled on the work queue and read on the
    // progress queue after the run.
    struct RunPaths {
        std::mutex lock;
        QByteArrayList removed;
        QByteArrayList processed;
    };
    void transferItem(OperationItem& item, const QByteArray& folder, const QByteArray& plannedName,
        CopyNamePlanner& planner, RunPaths& paths);
    platform::SerialQueue& workQueue() const;
    OperationError transferError(
        const QByteArray& source, const QByteArray& destination, const FileTransfer::Result& result) const;

    const Mode m_mode;
    const QUrl m_destinationFolder;
    const std::shared_ptr<FileTransfer> m_transfer;
    mutable std::mutex m_sync;
    std::atomic<bool> m_started { false };
    std::weak_ptr<OperationPerformerListener> m_listener;
    const std::shared_ptr<OperationCountProgressTask> m_transferTask;
    const std::shared_ptr<OperationCountProgressTask> m_nameValidationTask;
    const std::shared_ptr<PerformerProgress> m_progress;
};
