/*
 * Divides a count by 1024 until it is below 1000 or the unit is TB; negative counts take the plain
 * bytes branch.
 */
#include "VLCommonCocoaControls/FormatByteCount.h"

#include <array>

QString formatByteCount(qint64 count)
{
    if (count < 1000)
        return QString::asprintf("%lli bytes", static_cast<long long>(count));
    static constexpr std::array<const char*, 4> byteCountUnits { "KB", "MB", "GB", "TB" };
    double value = static_cast<double>(count) * (1.0 / 1024);
    std::size_t unit = 0;
    // The limit is 1000 although the divisor is 1024, so 1000 bytes read "0.98 KB".
    while (value >= 1000 && unit + 1 < byteCountUnits.size()) {
        value *= 1.0 / 1024;
        ++unit;
    }
    // QString::asprintf formats without a locale.
    const char* format = value < 10 ? "%1.2f %s" : value < 100 ? "%1.1f %s" : "%1.0f %s";
    return QString::asprintf(format, value, byteCountUnits[unit]);
}
