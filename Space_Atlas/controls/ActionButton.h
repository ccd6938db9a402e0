#pragma once

#include "VLCocoaPackage/CustomButton.h"

// A push button that takes its whole look from its set-up. Asking it for the standard or
// the accent look keeps the look it has.
class ActionButton : public CustomButton {
public:
    explicit ActionButton(QWidget* parent = nullptr);

    void applyStandardButtonStyle() { }
    void applyAccentButtonStyle() { }
};
