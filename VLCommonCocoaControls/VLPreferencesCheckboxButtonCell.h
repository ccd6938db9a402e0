#pragma once

#include "VLCommonCocoaControls/VLButtonCellWithPaddingLocal.h"

// The cell of a preference pane's checkbox: the title 14 points right of the box's frame
// edge and half a point higher.
class VLPreferencesCheckboxButtonCell : public VLButtonCellWithPaddingLocal {
public:
    static constexpr double titlePaddingLeft = 14.0;
    static constexpr double titlePaddingTop = -0.5;

    VLPreferencesCheckboxButtonCell();
};
