/*
 * Hands the parent to the base button and does nothing else.
 */
#include "Space_Atlas/controls/SupportDialogCheckbox.h"

SupportDialogCheckbox::SupportDialogCheckbox(QWidget* parent)
    : CustomButton(parent)
{
}
