#pragma once

#include "Space_Atlas/diagram/RadialRingTable.h"

#include <array>
#include <cstdint>

struct RadialGeometry;

// The size test of every ring as one integer comparison: the smallest size whose arc at the
// outer edge of the ring is at least 3 points. The test is monotonic in the size, so
// "size >= smallest" answers exactly as the test itself, without a division per item;
// laying out a folder of a million files during a scan then costs one compare per file.
class RadialSizeThresholds {
public:
    explicit RadialSizeThresholds(const RadialGeometry& geometry);

    bool passes(int k, std::int64_t size) const
    {
        return k >= 0 && k < RadialRingTable::rowCount && m_anyPasses[k] && size >= m_smallest[k];
    }

private:
    std::array<std::int64_t, RadialRingTable::rowCount> m_smallest {};
    std::array<bool, RadialRingTable::rowCount> m_anyPasses {};
};
