/*
 * Only forwards the parent to the base button, adding no behaviour.
 */
#include "Space_Atlas/controls/StandardButton.h"

StandardButton::StandardButton(QWidget* parent)
    : CustomButton(parent)
{
}
