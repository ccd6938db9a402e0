#pragma once

#include "VLCommonCocoaControls/DiskUsageCategoryType.h"

// The page the disk-usage section shows. Applications map to 4 and large and old files to 3.
enum class AdState : int {
    overall = 0,
    junkFiles = 1,
    duplicates = 2,
    unusedFiles = 3,
    applicationsUnused = 4,
};

inline AdState adStateForCategory(DiskUsageCategoryType category)
{
    switch (category) {
    case DiskUsageCategoryType::junkFiles:
        return AdState::junkFiles;
    case DiskUsageCategoryType::duplicateFiles:
        return AdState::duplicates;
    case DiskUsageCategoryType::applications:
        return AdState::applicationsUnused;
    case DiskUsageCategoryType::largeAndOldFiles:
        return AdState::unusedFiles;
    }
    return AdState::overall;
}
