#pragma once

#include "Space_Atlas/operations/TransferPerformer.h"

// Copies the items into the chosen folder (queue "com.velmora.copyperformer"). Only items
// whose source vanished leave the scanned tree; copied ones leave the selection.
class CopyPerformer : public TransferPerformer {
public:
    static std::shared_ptr<CopyPerformer> create(QUrl destinationFolder,
        std::shared_ptr<OperationScheduler> scheduler = nullptr,
        std::shared_ptr<FileTransfer> transfer = nullptr);

private:
    using TransferPerformer::TransferPerformer;
};
