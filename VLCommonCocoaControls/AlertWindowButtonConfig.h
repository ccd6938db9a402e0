#pragma once

#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/HoverCustomButton.h"

#include <QString>

#include <optional>

// One control of the older alert window: its title, style and images, each optional.
struct AlertWindowButtonConfig {
    std::optional<QString> title;
    CustomButtonStyleModifierPtr style;
    std::optional<HoverCustomButton::ImagesSet> imagesSet;
};
