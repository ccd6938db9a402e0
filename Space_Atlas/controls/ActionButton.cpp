/*
 * Construction only passes the parent on; no look is set here.
 */
#include "Space_Atlas/controls/ActionButton.h"

ActionButton::ActionButton(QWidget* parent)
    : CustomButton(parent)
{
}
