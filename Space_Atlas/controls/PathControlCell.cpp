/*
 * Gives a path control a factory that makes plain components.
 */
#include "Space_Atlas/controls/PathControlCell.h"

PathCell::ComponentCellFactory PathControlCell::pathComponentCellClass() const
{
    return [] { return std::make_shared<PathComponentCell>(); };
}
