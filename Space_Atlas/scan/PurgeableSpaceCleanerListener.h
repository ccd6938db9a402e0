#pragma once

#include <memory>

class FileSystemItem;
class RecoveryResultObject;

// What the purgeable-space cleaner tells the view that shows the tree (the diagram), on the
// main thread.
class PurgeableSpaceCleanerListener {
public:
    virtual ~PurgeableSpaceCleanerListener() = default;

    // True when a recovery has started, false when it has ended.
    virtual void purgeableSpaceCleanerStateChanged(bool processing) = 0;
    // Show the size change: call the object's updateSizeWith with the progress from 0 to 1,
    // then run its completion once the change has been shown.
    virtual void purgeableSpaceCleanerNotifyAboutPerformRecovery(std::shared_ptr<RecoveryResultObject> result)
        = 0;
    // The purgeable item of the volume root that is shown, or null when the root shown is
    // no volume root.
    virtual FileSystemItem* purgeableSpaceCleanerRequestItemForSelectedVolume() = 0;

protected:
    PurgeableSpaceCleanerListener() = default;
};
