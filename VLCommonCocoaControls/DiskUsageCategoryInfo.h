#pragma once

#include "VLCommonCocoaControls/DiskUsageCategoryType.h"

#include <QtGlobal>

#include <optional>

// What a category row shows: its category and, once searched, its size.
class DiskUsageCategoryInfo {
public:
    explicit DiskUsageCategoryInfo(int type)
        : m_type(DiskUsageCategory::fromRawValue(type))
    {
    }

    std::optional<DiskUsageCategoryType> type() const { return m_type; }
    void setType(std::optional<DiskUsageCategoryType> type) { m_type = type; }
    // Absent while the category is searched.
    std::optional<qint64> size() const { return m_size; }
    void setSize(std::optional<qint64> size) { m_size = size; }

private:
    std::optional<DiskUsageCategoryType> m_type;
    std::optional<qint64> m_size;
};
