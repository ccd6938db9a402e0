#pragma once

#include "VLCommonCocoaControls/DiskUsageFileInfoProtocol.h"

#include <memory>

// Receives the search result of one category from the host's search service.
class FilesInfoFinder {
public:
    virtual ~FilesInfoFinder() = default;
    virtual void onSpotlightManagerFoundFilesInfo(std::shared_ptr<DiskUsageFileInfoProtocol> info) = 0;
};
