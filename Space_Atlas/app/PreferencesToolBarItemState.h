#pragma once

// What a tab of the preferences tab bar looks like depends on these four flags only.
struct PreferencesToolBarItemState {
    bool isSelected = false;
    bool isInKeyWindow = false;
    bool isHovered = false;
    bool isPressed = false;

    bool operator==(const PreferencesToolBarItemState&) const = default;
};
