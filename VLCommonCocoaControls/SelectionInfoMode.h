#pragma once

#include <optional>

// What a selection footer shows: the item count, the total size, or both.
enum class SelectionInfoMode { count = 0, size = 1, both = 2 };

inline std::optional<SelectionInfoMode> selectionInfoModeFromRawValue(int rawValue)
{
    if (rawValue < 0 || rawValue > 2)
        return std::nullopt;
    return static_cast<SelectionInfoMode>(rawValue);
}
