#pragma once

#include "VLCocoaPackage/CustomButtonStyleDefaultModifier.h"
#include "VLCocoaPackage/CustomButtonStyleModifier.h"

#include <vector>

// Applies a fixed list of modifiers to the same style, first to last: where two write
// the same field, the later one wins. An empty list changes nothing.
class CompoundCustomButtonStyleModifier : public CustomButtonStyleModifier {
public:
    explicit CompoundCustomButtonStyleModifier(std::vector<CustomButtonStyleModifierPtr> modifiers = {})
        : m_modifiers(std::move(modifiers))
    {
    }

    static CustomButtonStyleModifierPtr initWithModifiers(std::vector<CustomButtonStyleModifierPtr> modifiers)
    {
        return std::make_shared<CompoundCustomButtonStyleModifier>(std::move(modifiers));
    }
    static CustomButtonStyleModifierPtr fromDefaultModifiers(
        const std::vector<CustomButtonStyleDefaultModifier>& modifiers);

    const std::vector<CustomButtonStyleModifierPtr>& modifiers() const { return m_modifiers; }
    void apply(CustomButtonStyle& style) const override;

private:
    std::vector<CustomButtonStyleModifierPtr> m_modifiers;
};
