#pragma once

#include "VLCommonCocoaControls/DiskUsageFileInfoProtocol.h"

#include <memory>

// The owner of the detail pages (the disk-usage section). Categories travel as raw values.
class DiskUsageDetailedViewDelegate {
public:
    virtual ~DiskUsageDetailedViewDelegate() = default;
    // Open or get the category's tool.
    virtual void launchApp(int category) = 0;
    // Whether the category's tool is present: "Open" rather than "Get".
    virtual bool ifAppExistForType(int category) = 0;
    // The category's latest search result, or null.
    virtual std::shared_ptr<DiskUsageFileInfoProtocol> getInfoForCategory(int category) = 0;
    // The category whose details are now shown.
    virtual void saveLastState(int category) = 0;
    // The back button was pressed.
    virtual void returnToOverallSection() = 0;
};
