#pragma once

#include <QMetaType>

#include <cstdint>

// What each of the scan model's walk notifications tells: the walk it is about (its number);
// for "DIUpdateProgressNotification" the bytes counted so far; for "WalkingVolumeCanceled"
// whether the walk stopped because memory ran out.
struct WalkReport {
    std::uint64_t walk = 0;
    std::int64_t countedSize = 0;
    bool outOfMemory = false;
};

Q_DECLARE_METATYPE(WalkReport)
