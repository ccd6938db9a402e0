#pragma once

#include "VLCocoaPackage/HoverCustomButton.h"

// The button that opens the details of a finished removal: the title between 20-point margins over the
// image "cancelBtn" and its hover, pressed and disabled variants.
class CancelButton : public HoverCustomButton {
public:
    explicit CancelButton(QWidget* parent = nullptr);

    CustomButtonStyleModifierPtr styleModifier() const override;
    CustomButtonStyleModifierPtr styleModifierForState(State state) const override;
};
