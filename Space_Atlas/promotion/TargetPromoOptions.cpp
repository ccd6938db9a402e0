/*
 * Answers the edition-dependent options, the file limit from a table indexed by edition.
 */
#include "Space_Atlas/promotion/TargetPromoOptions.h"

int TargetPromoOptions::maxBiggestFiles(VCGTarget target)
{
    // By edition: site, delivered.
    constexpr int kLimits[] = { 100, 100 };
    // The enum value is the index, so a new VCGTarget needs an entry at its own position.
    return kLimits[static_cast<int>(target)];
}

bool TargetPromoOptions::canScanFolderAt(const QString& path)
{
    Q_UNUSED(path);
    return true;
}
