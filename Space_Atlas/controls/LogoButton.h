#pragma once

#include "VLCocoaPackage/HoverCustomButton.h"

// The maker's logo as a button: the images "logo", "logo_hover" and "logo_click", with the
// pointing-hand cursor over it.
class LogoButton : public HoverCustomButton {
public:
    explicit LogoButton(QWidget* parent = nullptr);

    void awakeFromNib() override;
};
