#pragma once

#include <optional>

// How the icon tab bar places its items: centred at their natural width, or filling the
// bar between its margins.
enum class SignedIconsToolBarDistribution { center = 0, fill = 1 };

inline std::optional<SignedIconsToolBarDistribution> signedIconsToolBarDistributionFromRawValue(int rawValue)
{
    if (rawValue == 0 || rawValue == 1)
        return static_cast<SignedIconsToolBarDistribution>(rawValue);
    return std::nullopt;
}
