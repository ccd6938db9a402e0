#pragma once

#include "VLCocoaPackage/Shadow.h"

// One process-wide transparent shadow (clear colour, default offset and blur), for
// drawing that must name a shadow but show none. It can be replaced.
namespace SharedShadow {

Shadow clearShadow();
void setClearShadow(const Shadow& shadow);

} // namespace SharedShadow
