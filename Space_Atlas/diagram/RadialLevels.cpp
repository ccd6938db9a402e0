/*
 * Finds how many rings the diagram needs by lowering a trial count until its outermost ring still
 * shows something. A root with valid maximum sizes per level is judged from that table, and its
 * result goes through the throttle; another scanned root is judged by a recursive walk of its
 * children. Both ways write the trial count into the geometry before testing, because the size
 * test is made from that geometry.
 */
#include "Space_Atlas/diagram/RadialLevels.h"

#include "Space_Atlas/diagram/AnimController.h"
#include "Space_Atlas/diagram/PrecedingSizes.h"
#include "Space_Atlas/diagram/RadialRingTable.h"
#include "Space_Atlas/diagram/RadialSizeThresholds.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace RadialLevels {

namespace {

constexpr int deepestCount = RadialRingTable::rowCount - 1;

bool isOpenFolder(const FileSystemItem& item)
{
    return item.isDir() && !item.isPack();
}

// Returns k - 1 when nothing shows, so a root with nothing to draw gives 0 for k = 1. The walk
// stops once ring n is reached, so k never passes n if it starts at or below it. With n = 3, a
// large folder on ring 1 whose children are all empty gives 1: the call for ring 2 returns 1.
int deepestVisibleRing(int n, const RadialSizeThresholds& thresholds, const FileSystemItem& item, int k)
{
    int result = k - 1;
    const bool sorted = item.isSorted();
    for (const FileSystemItem* child : item.childrenArray()) {
        const std::int64_t size = child->gettotalsize();
        if (thresholds.passes(k, size)) {
            if (n == k)
                return k;
            result = std::max(result, k);
            if (isOpenFolder(*child)) {
                const int deeper = deepestVisibleRing(n, thresholds, *child, k + 1);
                if (deeper >= n)
                    return n;
                result = std::max(result, deeper);
            }
        } else if (sorted && size >= 1) {
            // Part of the remainder sector drawn on this ring.
            if (n == k)
                return k;
            result = std::max(result, k);
        }
    }
    return result;
}

} // namespace

bool canDrawItem(const RadialGeometry& geometry, const FileSystemItem& item, int k)
{
    if (!item.getParent())
        return true;
    return geometry.sizePassesOnRing(item.gettotalsize(), k);
}

int getMaxVisibleSublevelByMaxSizes(const RadialGeometry& geometry, const std::int64_t* maxSizes)
{
    // The cap keeps k inside the table's entries even when the geometry asks for more rings.
    for (int k = std::min(geometry.subLevels, deepestCount); k >= 1; --k) {
        if (geometry.sizePassesOnRing(maxSizes[k], k))
            return k;
    }
    return 0;
}

int getMaxVisibleSublevelOfItem(const RadialGeometry& geometry, const FileSystemItem& item, int k)
{
    return deepestVisibleRing(geometry.subLevels, RadialSizeThresholds(geometry), item, k);
}

std::int64_t getPrevSizesOfItem(const FileSystemItem& item, const VolumeFolderProtocol* top)
{
    return PrecedingSizes(top).of(item);
}

int countSublevels(const VolumeFolderProtocol* root, RadialGeometry geometry, AnimController& throttle)
{
    if (!root)
        return geometry.subLevels;
    // Written as a negation so that NaN is refused along with zero and negative radii.
    if (!(geometry.fullRadius > 0.0f) || !std::isfinite(geometry.fullRadius))
        return 0;
    // Comes before the check of the total, so a zero total still gives this folder its ring.
    if (root->isNotScannedFolder())
        return 1;
    if (geometry.totalSize < 1)
        return 0;

    if (root->isMaxSizesValid()) {
        if (const std::int64_t* levels = root->getMaxSizesByLevels()) {
            std::array<std::int64_t, RadialRingTable::rowCount> maxSizes;
            std::copy(levels, levels + maxSizes.size(), maxSizes.begin());
            int candidate = 0;
            for (int k = deepestCount; k >= 1; --k) {
                if (maxSizes[k] > 0) {
                    candidate = k;
                    break;
                }
            }
            int visible;
            // Steps down by one instead of jumping to `visible`, since a smaller count is tested
            // with its own geometry. It ends at 0 at the latest, where `visible` is 0 too.
            do {
                geometry.subLevels = candidate;
                visible = getMaxVisibleSublevelByMaxSizes(geometry, maxSizes.data());
                candidate = geometry.subLevels - 1;
            } while (visible < geometry.subLevels);
            return throttle.checkNewLevels(geometry.subLevels);
        }
    }
    if (root->isNotScannedVolume())
        return 1;

    const auto* folder = dynamic_cast<const FolderSystemItem*>(root);
    if (!folder)
        return 0;
    // The count starts at the tree's depth and comes down to the deepest ring that shows
    // something. No ring deeper than the tree shows anything, and no ring past the table's
    // last drawn one does, so starting there instead of walking the whole tree for its
    // depth gives the same count.
    geometry.subLevels = RadialRingTable::deepestDrawnRing;
    // The check for 0 comes first, so the walk never starts on ring 1 with no rings to fill.
    while (geometry.subLevels > 0 && getMaxVisibleSublevelOfItem(geometry, *folder, 1) < geometry.subLevels)
        --geometry.subLevels;
    return geometry.subLevels;
}

} // namespace RadialLevels
