/*
 * Sets the title offsets of a checkbox cell by writing the inherited padding fields directly, not
 * through setters.
 */
#include "VLCommonCocoaControls/VLPreferencesCheckboxButtonCell.h"

VLPreferencesCheckboxButtonCell::VLPreferencesCheckboxButtonCell()
{
    m_textPaddingLeft = titlePaddingLeft;
    m_textPaddingTop = titlePaddingTop;
}
