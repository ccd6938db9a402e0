#pragma once

// The edition, chosen by the build (SPACE_ATLAS_TARGET); nothing stores it.
enum class VCGTarget : int {
    site = 0, // the direct-download edition
    delivered = 1, // the delivered build
};

static_assert(SPACE_ATLAS_TARGET == 0 || SPACE_ATLAS_TARGET == 1, "SPACE_ATLAS_TARGET must be 0 or 1");
inline constexpr VCGTarget kBuildTarget = static_cast<VCGTarget>(SPACE_ATLAS_TARGET);
