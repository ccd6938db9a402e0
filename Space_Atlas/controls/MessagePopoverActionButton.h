#pragma once

#include "VLCocoaPackage/HoverCustomButton.h"

// The action button of a message popover: the "cellAction" images and a bold, bright
// title with 15-point margins.
class MessagePopoverActionButton : public HoverCustomButton {
public:
    explicit MessagePopoverActionButton(QWidget* parent = nullptr);

    void awakeFromNib() override;
    CustomButtonStyleModifierPtr styleModifier() const override;
};
