#pragma once

#include "VLCommonCocoaControls/DiskUsageCategoryType.h"

// Whoever decides which category's details show; the tool buttons write into it.
class DiskUsageDetailedInfoCategorySource {
public:
    virtual ~DiskUsageDetailedInfoCategorySource() = default;
    virtual DiskUsageCategoryType currentCategory() const = 0;
    virtual void setCurrentCategory(DiskUsageCategoryType category) = 0;
};
