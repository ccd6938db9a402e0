#pragma once

#include <QString>

#include <optional>

// Sizes of a file system in bytes as an ordinary user has them: `free` may still be written,
// `total` is that and the used size (the blocks reserved for root left out, as df does).
struct DiskUsageVolumeSpace {
    quint64 total = 0;
    quint64 free = 0;

    // The used share in whole percent, truncated; none without a total.
    static std::optional<int> usedPercentage(quint64 total, quint64 free);
    // The sizes of the file system holding `path` through statvfs; none when they cannot be read.
    static std::optional<DiskUsageVolumeSpace> read(const QString& path);
};
