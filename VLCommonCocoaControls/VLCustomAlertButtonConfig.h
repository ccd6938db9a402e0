#pragma once

#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/HoverCustomButton.h"

// The look of an alert response button: its text style and its three images (normal,
// hovered, pressed).
struct VLCustomAlertButtonConfig {
    CustomButtonStyleModifierPtr style;
    HoverCustomButton::ImagesSet imagesSet;
};
