#pragma once

#include "foundation/DescriptiveTreeItemImp.h"

// Every web link the package's windows open: the about window's links, then the two legal
// pages of the privacy-policy window.
class VLCommonCocoaControlsLinks : public DescriptiveTreeItemImp {
public:
    VLCommonCocoaControlsLinks();
};
