/*
 * Bisects the 64-bit sizes for the smallest one that passes each ring's arc test.
 */
#include "Space_Atlas/diagram/RadialSizeThresholds.h"

#include "Space_Atlas/diagram/RadialGeometry.h"

#include <limits>

RadialSizeThresholds::RadialSizeThresholds(const RadialGeometry& geometry)
{
    for (int k = 0; k < RadialRingTable::rowCount; ++k) {
        std::int64_t high = std::numeric_limits<std::int64_t>::max();
        // Such a ring keeps m_anyPasses false, so passes() refuses every size there.
        if (!geometry.sizePassesOnRing(high, k))
            continue;
        // Sizes below 1 never pass: their arc is not positive.
        std::int64_t low = 0;
        // Low fails and high passes throughout; at low 4 and high 5 the threshold is 5.
        while (high - low > 1) {
            const std::int64_t middle = low + (high - low) / 2;
            if (geometry.sizePassesOnRing(middle, k))
                high = middle;
            else
                low = middle;
        }
        m_smallest[k] = high;
        m_anyPasses[k] = true;
    }
}
