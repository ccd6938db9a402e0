#pragma once

#include "VLCocoaPackage/CustomButton.h"

// A plain "view more" title in the 13-point medium system font, slightly tightened.
class ViewMoreBtn : public CustomButton {
public:
    explicit ViewMoreBtn(QWidget* parent = nullptr);

    CustomButtonStyleModifierPtr styleModifier() const override;
};
