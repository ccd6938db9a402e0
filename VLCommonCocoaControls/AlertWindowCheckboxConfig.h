#pragma once

#include "VLCocoaPackage/Image.h"
#include "foundation/gui/AttributedString.h"

// The older alert window's checkbox: its styled title, and its images off and on.
struct AlertWindowCheckboxConfig {
    AttributedString titleWithAttr;
    ImagePtr image;
    ImagePtr alternateImage;
};
