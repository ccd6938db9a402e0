#pragma once

#include "Space_Atlas/controls/PathComponentCell.h"

#include <functional>

// How a path control makes and draws the components it builds itself: the kind of
// component, and whether the whole path is drawn without font smoothing.
class PathCell {
public:
    using ComponentCellFactory = std::function<PathComponentCellPtr()>;

    virtual ~PathCell() = default;
    virtual ComponentCellFactory pathComponentCellClass() const = 0;
    virtual bool drawsUnsmoothed() const { return false; }
};
