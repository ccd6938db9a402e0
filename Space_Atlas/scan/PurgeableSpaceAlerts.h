#pragma once

#include "Space_Atlas/scan/CollectionAction.h"

#include <QString>

#include <cstdint>
#include <functional>

// The alerts of the command that frees purgeable space, shown as sheets on the main window.
// Each returns at once; main thread only.
class PurgeableSpaceAlerts {
public:
    virtual ~PurgeableSpaceAlerts() = default;

    // Asks before freeing `size` bytes on the volume at `volumePath`; `completion` gets true
    // to go ahead. When the user has turned the question off it gets true at once.
    virtual void showConfirmAlertIfNeed(
        const QString& volumePath, std::uint64_t size, std::function<void(bool freeUp)> completion)
        = 0;
    virtual void showRecoveryResult(std::uint64_t freedSize) = 0;
    // The volume's available capacity could not be read.
    virtual void showUndefinedVolumeFreeSize() = 0;
    // The recovery service failed with `description`.
    virtual void showRecoveryError(const QString& description) = 0;
    // A free-up was asked for while one is running.
    virtual void showRecoveryNotCompleted() = 0;
    // A collection action was asked for while a recovery runs.
    virtual void showCanPerformAlert(CollectionAction action) = 0;

protected:
    PurgeableSpaceAlerts() = default;
};
