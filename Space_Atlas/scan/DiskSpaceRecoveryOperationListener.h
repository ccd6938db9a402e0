#pragma once

#include <cstdint>
#include <functional>

// What a disk space recovery tells its owner (the purgeable-space cleaner).
class DiskSpaceRecoveryOperationListener {
public:
    virtual ~DiskSpaceRecoveryOperationListener() = default;

    // The recovery is about to start (main thread).
    virtual void recoveryDidStart() = 0;
    // The estimate has dropped to `currentPurgeableSpace` bytes (on the recovery's queue).
    // The listener shows the change and then runs `completion` on the main thread.
    virtual void recoveryDidFreeSpaceWithCurrentPurgeableSpace(
        std::uint64_t currentPurgeableSpace, std::function<void()> completion)
        = 0;
    // The recovery has ended, with or without success (main thread).
    virtual void recoveryDidFinish() = 0;

protected:
    DiskSpaceRecoveryOperationListener() = default;
};
