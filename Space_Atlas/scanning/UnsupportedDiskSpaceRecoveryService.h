#pragma once

#include "Space_Atlas/scan/DiskSpaceRecoveryService.h"

// The recovery service of this system: Linux keeps no purgeable space, so every recovery
// ends at once with an error that says so.
class UnsupportedDiskSpaceRecoveryService : public DiskSpaceRecoveryService {
public:
    void startRecovery(const QUrl& volume, std::uint64_t targetBytes, platform::SerialQueue& queue,
        Completion completion) override;
};
