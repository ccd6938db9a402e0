/*
 * Sets the title offsets through the inherited setters. The constructor's own call cannot reach a
 * subclass's overrides, so applyPaddings can be called again afterwards.
 */
#include "VLCommonCocoaControls/VLPreferencesCheckboxButtonP8605Cell.h"

VLPreferencesCheckboxButtonP8605Cell::VLPreferencesCheckboxButtonP8605Cell()
{
    applyPaddings();
}

void VLPreferencesCheckboxButtonP8605Cell::applyPaddings()
{
    setTextPaddingLeft(titlePaddingLeft);
    setTextPaddingTop(titlePaddingTop);
}
