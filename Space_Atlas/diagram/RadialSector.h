#pragma once

#include "Space_Atlas/diagram/RadialColorFlag.h"

#include <cstdint>

class FileSystemItem;

// Markers for the parts of a volume that no tree item covers.
enum class SectorMarker : std::uint8_t {
    None,
    Occupied, // the occupied part of a volume not scanned
    Free, // the free space of a volume not scanned
    Unscanned, // the part of the occupied space the running scan has not counted yet
};

// One sector of the laid-out diagram: what it stands for and where it lies on its ring
// (fractions of the full turn).
struct RadialSector {
    // The drawn item; for a remainder, the folder whose too-small rest it stands for; null
    // for a marker sector.
    FileSystemItem* item = nullptr;
    double start = 0.0;
    double width = 0.0;
    RadialColorFlag flag = RadialColorFlag::Ordinary;
    SectorMarker marker = SectorMarker::None;
    bool remainder = false;
};
