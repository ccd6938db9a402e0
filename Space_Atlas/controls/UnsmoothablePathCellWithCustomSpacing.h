#pragma once

#include "Space_Atlas/controls/PathCellWithCustomSpacing.h"

// Components with tighter title spacing, the whole path drawn without font smoothing.
class UnsmoothablePathCellWithCustomSpacing : public PathCellWithCustomSpacing {
public:
    bool drawsUnsmoothed() const override { return true; }
};
