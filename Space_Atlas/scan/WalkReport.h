#pragma once

#include <cstdint>

// What the scan model tells of each walk event: the walk it is about (its number);
// for "DIUpdateProgressNotification" the bytes counted so far; for "WalkingVolumeCanceled"
// whether the walk stopped because memory ran out.
struct WalkReport {
    std::uint64_t walk = 0;
    std::int64_t countedSize = 0;
    bool outOfMemory = false;
};
