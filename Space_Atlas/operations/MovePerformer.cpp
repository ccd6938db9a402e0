/*
 * Creates the performer in move mode, replacing a null scheduler with the standard one and a null
 * transfer with a new FileTransfer, so callers may pass either or neither.
 */
#include "Space_Atlas/operations/MovePerformer.h"

#include "Space_Atlas/operations/FileTransfer.h"
#include "Space_Atlas/operations/OperationScheduler.h"

std::shared_ptr<MovePerformer> MovePerformer::create(QUrl destinationFolder,
    std::shared_ptr<OperationScheduler> scheduler, std::shared_ptr<FileTransfer> transfer)
{
    return std::shared_ptr<MovePerformer>(new MovePerformer(Mode::move, std::move(destinationFolder),
        scheduler ? std::move(scheduler) : OperationScheduler::standard(),
        transfer ? std::move(transfer) : std::make_shared<FileTransfer>()));
}
