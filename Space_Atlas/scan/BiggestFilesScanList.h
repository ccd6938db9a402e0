#pragma once

#include "Space_Atlas/scan/BiggestFilesScanFeed.h"

#include <memory>

class FolderSystemItem;

// The biggest-files list as the scan controller drives it: emptied for a new walk, fed by
// the walk, and its walk list dropped at the end.
class BiggestFilesScanList : public BiggestFilesScanFeed {
public:
    virtual void InitScanning(const std::shared_ptr<FolderSystemItem>& root) = 0;
    virtual void StopScanning() = 0;
};
