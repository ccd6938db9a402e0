#pragma once

#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/HoverCustomButton.h"

#include <QString>

// The look shared by the application's large image buttons (cancel, remove and review): the
// title in the first design text style between 20-point margins, and per state the images
// named after one base name ("<base>", "<base>_hover", "<base>_click", "<base>_disable").
namespace ActionButtonStyles {

CustomButtonStyleModifierPtr titleModifier();
// A disabled button shows its own image and a grey title at full opacity.
CustomButtonStyleModifierPtr stateModifier(const QString& imageBaseName, HoverCustomButton::State state);

} // namespace ActionButtonStyles
