#pragma once

#include "Space_Atlas/diagram/RadialGeometry.h"

#include <cstdint>

class AnimController;
class FileSystemItem;
class VolumeFolderProtocol;

// How many rings are drawn and which items are large enough for them. Pure reads of the
// tree, on the main thread (which alone changes totals) or while it waits.
namespace RadialLevels {

// Whether the item is large enough for ring k (the top of a scan always is).
bool canDrawItem(const RadialGeometry& geometry, const FileSystemItem& item, int k);

// The deepest ring, counted down from the geometry's ring count, on which the largest item
// of that depth passes the size test; 0 when none does. `maxSizes` holds 14 entries.
int getMaxVisibleSublevelByMaxSizes(const RadialGeometry& geometry, const std::int64_t* maxSizes);

// The deepest ring on which one of the item's descendants is drawn (its children lie on
// ring k), capped at the ring count. A ring that only holds a sorted folder's remainder counts.
int getMaxVisibleSublevelOfItem(const RadialGeometry& geometry, const FileSystemItem& item, int k);

// The total size of the items drawn before the item along its path up to `top` (none: the
// top of its scan).
std::int64_t getPrevSizesOfItem(const FileSystemItem& item, const VolumeFolderProtocol* top);

// The ring count for the root with the geometry's radius and total (its ring count is
// ignored). A scanned volume's count passes through `throttle`.
int countSublevels(const VolumeFolderProtocol* root, RadialGeometry geometry, AnimController& throttle);

} // namespace RadialLevels
