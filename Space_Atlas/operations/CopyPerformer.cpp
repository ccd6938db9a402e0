/*
 * Builds a transfer performer in copy mode for the destination folder, putting the standard
 * scheduler and a new FileTransfer in place of null arguments.
 */
#include "Space_Atlas/operations/CopyPerformer.h"

#include "Space_Atlas/operations/FileTransfer.h"
#include "Space_Atlas/operations/OperationScheduler.h"

std::shared_ptr<CopyPerformer> CopyPerformer::create(QUrl destinationFolder,
    std::shared_ptr<OperationScheduler> scheduler, std::shared_ptr<FileTransfer> transfer)
{
    return std::shared_ptr<CopyPerformer>(new CopyPerformer(Mode::copy, std::move(destinationFolder),
        scheduler ? std::move(scheduler) : OperationScheduler::standard(),
        transfer ? std::move(transfer) : std::make_shared<FileTransfer>()));
}
