#pragma once

#include "VLCocoaPackage/CustomButtonStyleModifier.h"

// The look of an alert's read-more link button.
struct AlertWindowLinkButtonConfig {
    CustomButtonStyleModifierPtr style;
};
