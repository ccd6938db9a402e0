/*
 * Holds the two parts of a search result that need logic: taking a raw category value and adding
 * up a total that cannot wrap.
 */
#include "VLCommonCocoaControls/DiskUsageFileInfo.h"

#include <algorithm>
#include <limits>

namespace {

constexpr quint64 largestDiskUsageTotal = std::numeric_limits<qint64>::max();

quint64 saturatingDiskUsageSum(quint64 a, quint64 b)
{
    // Both operands are capped first, so the subtraction cannot wrap. With left 5 below the limit
    // and right 10, 10 > 5 gives the limit.
    const quint64 left = std::min(a, largestDiskUsageTotal);
    const quint64 right = std::min(b, largestDiskUsageTotal);
    return right > largestDiskUsageTotal - left ? largestDiskUsageTotal : left + right;
}

} // namespace

void DiskUsageFileInfo::setFileCategory(int category)
{
    if (const auto type = DiskUsageCategory::fromRawValue(category))
        m_fileCategory = *type;
}

quint64 DiskUsageFileInfo::getTotalSize() const
{
    if (m_fileCategory == DiskUsageCategoryType::junkFiles)
        return saturatingDiskUsageSum(saturatingDiskUsageSum(m_cachesSize, m_downloadsSize), m_trashSize);
    return std::min(m_size, largestDiskUsageTotal);
}
