#pragma once

#include <optional>

// The kind of space a special item stands for.
enum class SpecialSystemItemType : int {
    Unscanned = 0,
    Inaccessible = 1,
    Purgeable = 2,
};

// The type of a raw value; no value for anything but 0, 1 and 2.
constexpr std::optional<SpecialSystemItemType> specialSystemItemTypeFromRaw(int raw)
{
    if (raw < 0 || raw > 2)
        return std::nullopt;
    return SpecialSystemItemType(raw);
}
