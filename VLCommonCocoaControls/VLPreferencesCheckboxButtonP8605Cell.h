#pragma once

#include "VLCommonCocoaControls/VLButtonCellWithPaddingLocal.h"

// The narrower preference checkbox cell: the title 8 points right of the box's frame edge
// and half a point higher. A subclass overriding the padding setters sees both writes, made
// by `applyPaddings` once the subclass exists.
class VLPreferencesCheckboxButtonP8605Cell : public VLButtonCellWithPaddingLocal {
public:
    static constexpr double titlePaddingLeft = 8.0;
    static constexpr double titlePaddingTop = -0.5;

    VLPreferencesCheckboxButtonP8605Cell();
    // Writes the paddings through the setters; the owner calls it after making a subclass.
    void applyPaddings();
};
