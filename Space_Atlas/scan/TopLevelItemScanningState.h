#pragma once

#include <cstdint>

// The scan state of a row of the volume list. No other value is valid.
enum class TopLevelItemScanningState : std::int64_t {
    notScanned = 0,
    scanning = 1,
    cancelled = 2,
    finished = 3,
};
