#pragma once

// The operation state lives with the items, below the diagram that shows it.
#include "Space_Atlas/scan/DoCollectionCurrentOperationState.h"
