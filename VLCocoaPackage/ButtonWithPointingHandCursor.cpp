/*
 * Sets the pointing-hand cursor once, when the button is constructed.
 */
#include "VLCocoaPackage/ButtonWithPointingHandCursor.h"

ButtonWithPointingHandCursor::ButtonWithPointingHandCursor(QWidget* parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}
