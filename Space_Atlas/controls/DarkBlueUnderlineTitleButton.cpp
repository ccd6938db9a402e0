/*
 * Hands UnderlineTitleButton a fixed opaque colour; darkBlue() is static, so it can run before the
 * base is built.
 */
#include "Space_Atlas/controls/DarkBlueUnderlineTitleButton.h"

#include "Space_Atlas/textkit/ColorExtra.h"

DarkBlueUnderlineTitleButton::DarkBlueUnderlineTitleButton(QWidget* parent)
    : UnderlineTitleButton(darkBlue(), parent)
{
}

QColor DarkBlueUnderlineTitleButton::darkBlue()
{
    return ColorExtra::properColorWithRed(46.0f / 255.0f, 108.0f / 255.0f, 182.0f / 255.0f, 1.0f);
}
