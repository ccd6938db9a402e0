#pragma once

#include "Space_Atlas/promotion/VCGTarget.h"

#include <QString>

// The options that depend on the edition.
class TargetPromoOptions {
public:
    static VCGTarget currentTarget() { return kBuildTarget; }
    // The size limit of the biggest-files lists.
    static int maxBiggestFiles() { return maxBiggestFiles(currentTarget()); }
    static int maxBiggestFiles(VCGTarget target);
    // Every edition may scan any folder; the path is not examined.
    static bool canScanFolderAt(const QString& path);
};
