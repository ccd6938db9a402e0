#pragma once

#include "Space_Atlas/textkit/FigmaColor.h"

#include <cstdint>

// The design colour of a size text in the lists: the bigger the item, the warmer the
// colour. Decimal thresholds; each bound belongs to the next level.
class FileSizeLevel {
public:
    FileSizeLevel() = delete;

    static FigmaColor colorForSize(std::int64_t bytes);
};
