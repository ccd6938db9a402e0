#pragma once

#include <Qt>

// The action a drop on the collection is taken as: a copy when the source offers one, else a
// link; never a move, which would let the source (a file manager) delete the originals.
// IgnoreAction when neither is offered.
Qt::DropAction safeDropAction(Qt::DropActions offered);
