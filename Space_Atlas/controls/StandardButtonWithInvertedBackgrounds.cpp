/*
 * Passes the parent on to the base button and changes nothing.
 */
#include "Space_Atlas/controls/StandardButtonWithInvertedBackgrounds.h"

StandardButtonWithInvertedBackgrounds::StandardButtonWithInvertedBackgrounds(QWidget* parent)
    : CustomButton(parent)
{
}
