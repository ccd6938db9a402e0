#pragma once

#include "Space_Atlas/diagram/RadialRingTable.h"
#include "Space_Atlas/diagram/RadialSector.h"

#include <array>
#include <cstddef>
#include <vector>

// The sectors of every ring (ring 0, the centre disc, holds none), in drawing order. Built
// from the tree once per change and read by painting and hit testing alike.
struct RadialLayout {
    std::array<std::vector<RadialSector>, RadialRingTable::rowCount> rings;
    // The fraction reached after the root's children on ring 1.
    double endFraction = 0.0;

    void clear()
    {
        for (auto& ring : rings)
            ring.clear();
        endFraction = 0.0;
    }

    std::size_t sectorCount() const
    {
        std::size_t count = 0;
        for (const auto& ring : rings)
            count += ring.size();
        return count;
    }
};
