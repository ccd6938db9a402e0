/*
 * Gives a path control a factory that makes plain components.
 */
#include "Space_Atlas/controls/PathColntrolCell.h"

PathCell::ComponentCellFactory PathColntrolCell::pathComponentCellClass() const
{
    return [] { return std::make_shared<PathComponentCell>(); };
}
