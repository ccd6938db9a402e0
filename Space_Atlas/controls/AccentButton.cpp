/*
 * Hands the parent to CustomButton and sets up nothing more itself.
 */
#include "Space_Atlas/controls/AccentButton.h"

AccentButton::AccentButton(QWidget* parent)
    : CustomButton(parent)
{
}
