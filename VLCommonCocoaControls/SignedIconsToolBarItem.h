#pragma once

#include "VLCocoaPackage/Image.h"

#include <QString>

// One tab of the icon tab bar: a template icon, tinted per state, over its title.
struct SignedIconsToolBarItem {
    // What the configurator styles an item by; all false at first.
    struct State {
        bool isSelected = false;
        bool isInKeyWindow = false;
        bool isHovered = false;
        bool isPressed = false;

        bool operator==(const State&) const = default;
    };

    ImagePtr templateIcon;
    QString title;
};
