#pragma once

#include "Space_Atlas/operations/TransferPerformer.h"

// Moves the items into the chosen folder (queue "com.velmora.moveperformer"). Moved items
// and items whose source vanished leave both the scanned tree and the selection.
class MovePerformer : public TransferPerformer {
public:
    static std::shared_ptr<MovePerformer> create(QUrl destinationFolder,
        std::shared_ptr<OperationScheduler> scheduler = nullptr,
        std::shared_ptr<FileTransfer> transfer = nullptr);

private:
    using TransferPerformer::TransferPerformer;
};
