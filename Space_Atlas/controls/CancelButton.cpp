/*
 * Leaves its look to ActionButtonStyles: a title modifier that ignores the state, and a state
 * modifier looked up by image name.
 */
#include "Space_Atlas/controls/CancelButton.h"

#include "Space_Atlas/controls/ActionButtonStyles.h"

CancelButton::CancelButton(QWidget* parent)
    : HoverCustomButton(parent)
{
}

CustomButtonStyleModifierPtr CancelButton::styleModifier() const
{
    return ActionButtonStyles::titleModifier();
}

CustomButtonStyleModifierPtr CancelButton::styleModifierForState(State state) const
{
    return ActionButtonStyles::stateModifier(QStringLiteral("cancelBtn"), state);
}
