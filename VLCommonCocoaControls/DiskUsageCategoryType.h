#pragma once

#include "VLCocoaPackage/Image.h"
#include "VLCommonCocoaControls/EnumWithCategoryDescription.h"

#include <QColor>
#include <QString>

#include <array>
#include <map>
#include <optional>

// The four kinds of cleanable content the disk-usage dashboard sorts the start volume into.
// Across the dashboard's interfaces a category travels as its raw value.
enum class DiskUsageCategoryType : int {
    junkFiles = 0,
    duplicateFiles = 1,
    applications = 2,
    largeAndOldFiles = 3,
};

namespace DiskUsageCategory {

using Type = DiskUsageCategoryType;

// Junk files, duplicate files, applications, large and old files: the order of every list
// of the dashboard.
const std::array<Type, 4>& allCases();
// No category for a value outside 0 to 3.
std::optional<Type> fromRawValue(qint64 raw);
inline int rawValue(Type category)
{
    return static_cast<int>(category);
}

QString categoryName(Type category);
// The counted subcategory shown on the detail page; empty for junk files, which list three
// sizes instead.
QString subcategoryName(Type category);
// The maker's tool for the category, named on the detail page; never translated.
QString toolName(Type category);

// Colours stored by the embedding host; empty at start. A category without an entry is
// clear.
std::map<Type, QColor>& categoryColors();
QColor categoryColor(Type category);

// Tool icons come from the detail navigation's style instead: none here.
inline ImagePtr appIcon(Type)
{
    return nullptr;
}
inline ImagePtr selectedAppIcon(Type)
{
    return nullptr;
}

} // namespace DiskUsageCategory

template <> struct EnumWithCategoryDescription<DiskUsageCategoryType> {
    static const std::array<DiskUsageCategoryType, 4>& allCases() { return DiskUsageCategory::allCases(); }
    static QColor categoryColor(DiskUsageCategoryType category)
    {
        return DiskUsageCategory::categoryColor(category);
    }
    static QString categoryName(DiskUsageCategoryType category)
    {
        return DiskUsageCategory::categoryName(category);
    }
};
