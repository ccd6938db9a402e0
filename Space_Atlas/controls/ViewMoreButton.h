#pragma once

#include "VLCocoaPackage/HoverCustomButton.h"

// A "view more" button: the title between 20-point margins over the images
// "viewMore_btn", "viewMore_btn_hover" and "viewMore_btn_click".
class ViewMoreButton : public HoverCustomButton {
public:
    explicit ViewMoreButton(QWidget* parent = nullptr);

    void awakeFromNib() override;
    CustomButtonStyleModifierPtr styleModifier() const override;
};
