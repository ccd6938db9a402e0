/*
 * Supplies the button's look in two parts: one modifier for the title, and one for each state,
 * built from the image base name.
 */
#include "Space_Atlas/controls/RemoveAndReviewButton.h"

#include "Space_Atlas/controls/ActionButtonStyles.h"

RemoveAndReviewButton::RemoveAndReviewButton(QWidget* parent)
    : HoverCustomButton(parent)
{
}

CustomButtonStyleModifierPtr RemoveAndReviewButton::styleModifier() const
{
    return ActionButtonStyles::titleModifier();
}

CustomButtonStyleModifierPtr RemoveAndReviewButton::styleModifierForState(State state) const
{
    return ActionButtonStyles::stateModifier(QStringLiteral("main_action_btn"), state);
}
