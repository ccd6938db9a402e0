#pragma once

#include "VLCocoaPackage/Image.h"
#include "foundation/gui/AttributedString.h"

#include <QString>

// The look of an alert's "do not show again" checkbox: its styled title and its unticked
// and ticked images.
struct AlertWindowSuppressionButtonConfig {
    AttributedString titleWithAttr;
    ImagePtr image;
    ImagePtr alternateImage;

    // One space, then the localized "Do not show this message again".
    static QString defaultTitle();
};
