/*
 * Maps each category to its place in the list, its names and its colour. The names come from
 * switches over the enum, while the colours live in one map shared by the whole process, which
 * callers fill through categoryColors() and categoryColor() reads.
 */
#include "VLCommonCocoaControls/DiskUsageCategoryType.h"

#include "VLCommonCocoaControls/DiskUsageLocalizable.h"

namespace DiskUsageCategory {

const std::array<Type, 4>& allCases()
{
    static constexpr std::array<Type, 4> diskUsageCases { Type::junkFiles, Type::duplicateFiles,
        Type::applications, Type::largeAndOldFiles };
    return diskUsageCases;
}

std::optional<Type> fromRawValue(qint64 raw)
{
    // The check is made on the 64-bit value before the cast, so 4294967296 is rejected instead of
    // being narrowed to 0. The upper limit has to move with the last enumerator.
    if (raw < 0 || raw > 3)
        return std::nullopt;
    return static_cast<Type>(raw);
}

QString categoryName(Type category)
{
    switch (category) {
    case Type::junkFiles:
        return DiskUsageLocalizable::junkFilesCategoryName();
    case Type::duplicateFiles:
        return DiskUsageLocalizable::duplicateFilesCategoryName();
    case Type::applications:
        return DiskUsageLocalizable::applicationsCategoryName();
    case Type::largeAndOldFiles:
        return DiskUsageLocalizable::largeAndOldFilesCategoryName();
    }
    // Reached only by a value that is not an enumerator. Without a default case, a compiler can
    // warn when a new category is left out of the switch.
    return {};
}

QString subcategoryName(Type category)
{
    switch (category) {
    case Type::junkFiles:
        return {};
    case Type::duplicateFiles:
        return DiskUsageLocalizable::potentialDuplicatesSubcategory();
    case Type::applications:
        return DiskUsageLocalizable::applicationsCategoryName();
    case Type::largeAndOldFiles:
        return DiskUsageLocalizable::biggestFilesSubcategory();
    }
    return {};
}

QString toolName(Type category)
{
    switch (category) {
    case Type::junkFiles:
        return QStringLiteral("Quenby Pro");
    case Type::duplicateFiles:
        return QStringLiteral("Twinfold");
    case Type::applications:
        return QStringLiteral("Lumo Sweeper");
    case Type::largeAndOldFiles:
        return QStringLiteral("Volume Cartographer");
    }
    return {};
}

std::map<Type, QColor>& categoryColors()
{
    // Created on the first call and returned by reference, so colours written by one caller are
    // seen by the next lookup.
    static std::map<Type, QColor> diskUsageColors;
    return diskUsageColors;
}

QColor categoryColor(Type category)
{
    const auto& colors = categoryColors();
    // Indexing the map with [] would insert an invalid colour for a missing category; find()
    // leaves the map unchanged.
    const auto found = colors.find(category);
    return found == colors.end() ? QColor(Qt::transparent) : found->second;
}

} // namespace DiskUsageCategory
