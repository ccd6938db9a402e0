#pragma once

#include <memory>

class CustomButtonStyle;

// A small value that changes some fields of a button style in place. Modifiers only
// write; the change shows once the button reconfigures its generators and appearance.
class CustomButtonStyleModifier {
public:
    virtual ~CustomButtonStyleModifier() = default;
    virtual void apply(CustomButtonStyle& style) const = 0;
};

using CustomButtonStyleModifierPtr = std::shared_ptr<const CustomButtonStyleModifier>;
