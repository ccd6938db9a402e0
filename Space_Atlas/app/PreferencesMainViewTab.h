#pragma once

#include <array>
#include <optional>

// The tabs of the preferences window, in bar order.
enum class PreferencesMainViewTab { general = 0, grantAccess = 1 };

namespace PreferencesMainViewTabs {

inline constexpr std::array<PreferencesMainViewTab, 2> allCases { PreferencesMainViewTab::general,
    PreferencesMainViewTab::grantAccess };

// None for a raw value that names no tab.
constexpr std::optional<PreferencesMainViewTab> fromRawValue(int rawValue)
{
    if (rawValue == 0 || rawValue == 1)
        return PreferencesMainViewTab(rawValue);
    return std::nullopt;
}

} // namespace PreferencesMainViewTabs
