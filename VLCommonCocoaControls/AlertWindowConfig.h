#pragma once

#include "VLCommonCocoaControls/AlertWindowStyleConfig.h"

// What the older alert window shows: an icon (none: the application's), a title, a text
// and its look.
struct AlertWindowConfig {
    ImagePtr icon;
    AttributedString title;
    AttributedString text;
    AlertWindowStyleConfig styleConfig;
};
