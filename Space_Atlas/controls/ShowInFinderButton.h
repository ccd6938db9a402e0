#pragma once

#include "VLCocoaPackage/CustomButton.h"

// The preview panel's "Show in Finder" button: a link-blue title, darker while pressed,
// with the pointing-hand cursor over it.
class ShowInFinderButton : public CustomButton {
public:
    explicit ShowInFinderButton(QWidget* parent = nullptr);

    void awakeFromNib() override;
    CustomButtonStyleModifierPtr styleModifier() const override;
};
