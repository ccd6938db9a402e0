#pragma once

#include "VLCocoaPackage/HoverCustomButton.h"

// The collection's main action button; its owner sets the title: the title between 20-point margins over the
// image "main_action_btn" and its hover, pressed and disabled variants.
class RemoveAndReviewButton : public HoverCustomButton {
public:
    explicit RemoveAndReviewButton(QWidget* parent = nullptr);

    CustomButtonStyleModifierPtr styleModifier() const override;
    CustomButtonStyleModifierPtr styleModifierForState(State state) const override;
};
