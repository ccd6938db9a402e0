/*
 * Chooses the performer class for an action and hands it the destination and the shared helpers it
 * needs. The helpers are kept for the builder's lifetime and passed to each performer it creates,
 * so successive runs share them.
 */
#include "Space_Atlas/operations/OperationPerformerBuilder.h"

#include "Space_Atlas/operations/CopyPerformer.h"
#include "Space_Atlas/operations/FileTransfer.h"
#include "Space_Atlas/operations/MovePerformer.h"
#include "Space_Atlas/operations/OperationScheduler.h"
#include "Space_Atlas/operations/PrivilegedRemover.h"
#include "Space_Atlas/operations/RemovePerformer.h"

OperationPerformerBuilder::OperationPerformerBuilder(std::shared_ptr<OperationScheduler> scheduler,
    std::shared_ptr<PrivilegedRemover> privilegedRemover, std::shared_ptr<FileTransfer> transfer)
    : m_scheduler(std::move(scheduler))
    , m_privilegedRemover(std::move(privilegedRemover))
    , m_transfer(std::move(transfer))
{
}

std::shared_ptr<OperationPerformer> OperationPerformerBuilder::performer(
    CollectionAction action, const QUrl& destination) const
{
    switch (action) {
    case CollectionAction::remove:
        // Only removal gets the privileged remover, which may be null; move and copy get the file
        // transfer instead.
        return RemovePerformer::create(destination, m_privilegedRemover, m_scheduler);
    case CollectionAction::move:
        return MovePerformer::create(destination, m_scheduler, m_transfer);
    case CollectionAction::copy:
        return CopyPerformer::create(destination, m_scheduler, m_transfer);
    }
    // Reached only by a value outside the three actions.
    return nullptr;
}
