#pragma once

#include "VLCocoaPackage/Image.h"
#include "VLCommonCocoaControls/GrantAccessHelpViewType.h"

#include <QString>

// What a help picture shows; `useScale` draws the whole picture at 79 %.
struct GrantAccessHelpViewConfig {
    GrantAccessHelpViewType type = GrantAccessHelpViewType::empty;
    bool useScale = false;
    QString appName;
    ImagePtr appIcon;
};
