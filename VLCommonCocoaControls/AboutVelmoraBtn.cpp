/*
 * Sets the pointing-hand cursor once, at construction; everything else comes from
 * `HoverCustomButton`.
 */
#include "VLCommonCocoaControls/AboutVelmoraBtn.h"

AboutVelmoraBtn::AboutVelmoraBtn(QWidget* parent)
    : HoverCustomButton(parent)
{
    setUseCursor(QCursor(Qt::PointingHandCursor));
}
