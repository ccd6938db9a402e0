#pragma once

#include "Space_Atlas/controls/PathCell.h"

// Components with tighter title spacing.
class PathCellWithCustomSpacing : public PathCell {
public:
    ComponentCellFactory pathComponentCellClass() const override;
};
