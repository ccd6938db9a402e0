/*
 * Fixes the title colour of UnderlineTitleButton, scaling components from 0–255 to the 0–1 range.
 */
#include "Space_Atlas/controls/LinkButton.h"

#include "Space_Atlas/textkit/ColorExtra.h"

LinkButton::LinkButton(QWidget* parent)
    : UnderlineTitleButton(linkColor(), parent)
{
}

QColor LinkButton::linkColor()
{
    return ColorExtra::properColorWithRed(50.0f / 255.0f, 105.0f / 255.0f, 156.0f / 255.0f, 1.0f);
}
