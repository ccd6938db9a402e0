/*
 * Runs a list of modifiers over one style, and can build that list from default modifiers held by
 * value.
 */
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"

CustomButtonStyleModifierPtr CompoundCustomButtonStyleModifier::fromDefaultModifiers(
    const std::vector<CustomButtonStyleDefaultModifier>& modifiers)
{
    std::vector<CustomButtonStyleModifierPtr> list;
    list.reserve(modifiers.size());
    // Each modifier is copied into its own shared object, so the result does not depend on the
    // caller's vector.
    for (const CustomButtonStyleDefaultModifier& modifier : modifiers)
        list.push_back(std::make_shared<CustomButtonStyleDefaultModifier>(modifier));
    return initWithModifiers(std::move(list));
}

void CompoundCustomButtonStyleModifier::apply(CustomButtonStyle& style) const
{
    // Null entries are allowed and skipped.
    for (const CustomButtonStyleModifierPtr& modifier : m_modifiers) {
        if (modifier)
            modifier->apply(style);
    }
}
