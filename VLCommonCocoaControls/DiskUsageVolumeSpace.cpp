#include "VLCommonCocoaControls/DiskUsageVolumeSpace.h"

#include <sys/statvfs.h>

#include <cmath>

std::optional<int> DiskUsageVolumeSpace::usedPercentage(quint64 total, quint64 free)
{
    if (total == 0)
        return std::nullopt;
    const double used = (1.0 - static_cast<double>(free) / static_cast<double>(total)) * 100.0;
    if (!std::isfinite(used))
        return std::nullopt;
    return static_cast<int>(std::trunc(used));
}

std::optional<DiskUsageVolumeSpace> DiskUsageVolumeSpace::read(const QString& path)
{
    struct statvfs figures { };
    if (::statvfs(path.toLocal8Bit().constData(), &figures) != 0)
        return std::nullopt;
    // As df counts: the free size is what an ordinary user may still write, and the total is
    // the used blocks and that free size, so the blocks reserved for root count as neither.
    const quint64 used = static_cast<quint64>(figures.f_blocks - figures.f_bfree) * figures.f_frsize;
    const quint64 available = static_cast<quint64>(figures.f_bavail) * figures.f_frsize;
    return DiskUsageVolumeSpace { used + available, available };
}
