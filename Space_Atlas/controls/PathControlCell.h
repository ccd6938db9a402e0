#pragma once

#include "Space_Atlas/controls/PathCell.h"

// Plain components (drawn unsmoothed, one point wider).
class PathControlCell : public PathCell {
public:
    ComponentCellFactory pathComponentCellClass() const override;
};
