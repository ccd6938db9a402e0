#pragma once

#include "Space_Atlas/scan/CollectionAction.h"

#include <QUrl>

#include <memory>

class FileTransfer;
class OperationPerformer;
class OperationScheduler;
class PrivilegedRemover;

// Makes the performer of one run: to the Trash for remove, into the chosen folder for move
// and copy. Every run gets a new performer.
class OperationPerformerBuilder {
public:
    // Without a scheduler the performers use the main loop's timers, without a transfer the
    // plain file transfer; the privileged remover is given only in the site edition.
    explicit OperationPerformerBuilder(std::shared_ptr<OperationScheduler> scheduler = nullptr,
        std::shared_ptr<PrivilegedRemover> privilegedRemover = nullptr,
        std::shared_ptr<FileTransfer> transfer = nullptr);
    virtual ~OperationPerformerBuilder() = default;

    virtual std::shared_ptr<OperationPerformer> performer(
        CollectionAction action, const QUrl& destination) const;

private:
    std::shared_ptr<OperationScheduler> m_scheduler;
    std::shared_ptr<PrivilegedRemover> m_privilegedRemover;
    std::shared_ptr<FileTransfer> m_transfer;
};
