/*
 * Gives a path control a factory that makes a new, tighter spaced component per call.
 */
#include "Space_Atlas/controls/PathCellWithCustomSpacing.h"

#include "Space_Atlas/controls/PathComponentCellWithCustomSpacing.h"

PathCell::ComponentCellFactory PathCellWithCustomSpacing::pathComponentCellClass() const
{
    return [] { return std::make_shared<PathComponentCellWithCustomSpacing>(); };
}
