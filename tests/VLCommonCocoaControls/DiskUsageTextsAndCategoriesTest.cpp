/*
 * Pins down the plain values behind the disk-usage display: byte counts as text, labels, category
 * raw values and colours, and the total size for a category. Nothing is drawn; results are
 * compared with literals. Two things outlive a test, the default QLocale and the category colour
 * map, so the tests that change them restore or empty them before they end.
 */
#include "VLCommonCocoaControls/DiskUsageCategoryInfo.h"
#include "VLCommonCocoaControls/DiskUsageCategoryType.h"
#include "VLCommonCocoaControls/DiskUsageFileInfo.h"
#include "VLCommonCocoaControls/DiskUsageLocalizable.h"
#include "VLCommonCocoaControls/FormatByteCount.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DiskUsageByteCountTest, TheFormatterTable)
{
    // The unit changes when the value reaches 1000, not 1024: 1000 / 1024 reads 0.98 KB, 1023999 /
    // 1024 still rounds to 1000 KB, and 1024000 becomes 0.98 MB. The decimals are chosen before
    // rounding, so 10239 (9.999) keeps two and 10240 has one. TB is the last unit, so larger
    // counts just grow.
    const std::pair<qint64, const char*> cases[] = {
        { 0, "0 bytes" },
        { -5, "-5 bytes" },
        { 999, "999 bytes" },
        { 1000, "0.98 KB" },
        { 1024, "1.00 KB" },
        { 10239, "10.00 KB" },
        { 10240, "10.0 KB" },
        { 102400, "100 KB" },
        { 1023999, "1000 KB" },
        { 1024000, "0.98 MB" },
        { 1048576, "1.00 MB" },
        { 123456789, "118 MB" },
        { 5368709120, "5.00 GB" },
        { 1099511627776000, "1000 TB" },
        { std::numeric_limits<qint64>::max(), "8388608 TB" },
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(formatByteCount(count), QString::fromLatin1(text)) << count;
}

TEST(DiskUsageByteCountTest, ThePointIsTheSeparatorWhateverTheLocale)
{
    // A default-built QLocale holds the current default. It is put back below because setDefault
    // acts on the whole process; German would write 1,50.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(formatByteCount(1536), "1.50 KB");
    QLocale::setDefault(previous);
}

TEST(DiskUsageTextsTest, ToolLabelsAndCategoryTexts)
{
    EXPECT_EQ(DiskUsageLocalizable::openAppLabelWithAppName("Twinfold"), "Open Twinfold");
    EXPECT_EQ(DiskUsageLocalizable::getAppLabelWithAppName("a%@b"), "Get a%@b");
    EXPECT_EQ(DiskUsageLocalizable::diskUsageRemovableFilesLabel(), "Removable");
    EXPECT_EQ(DiskUsageLocalizable::reviewAndCleanUpTitle(), "Manage my Mac");

    using DiskUsageCategory::Type;
    EXPECT_EQ(DiskUsageCategory::categoryName(Type::largeAndOldFiles), "Large & Old Files");
    EXPECT_EQ(DiskUsageCategory::subcategoryName(Type::junkFiles), "");
    EXPECT_EQ(DiskUsageCategory::subcategoryName(Type::applications),
        DiskUsageCategory::categoryName(Type::applications));
    EXPECT_EQ(DiskUsageCategory::subcategoryName(Type::duplicateFiles), "Potential Duplicates");
    EXPECT_EQ(DiskUsageCategory::toolName(Type::applications), "Lumo Sweeper");
}

TEST(DiskUsageCategoryTest, RawValuesAndColours)
{
    using DiskUsageCategory::Type;
    EXPECT_FALSE(DiskUsageCategory::fromRawValue(4));
    EXPECT_FALSE(DiskUsageCategory::fromRawValue(-1));
    EXPECT_EQ(DiskUsageCategory::fromRawValue(3), Type::largeAndOldFiles);
    const std::array<Type, 4> order { Type::junkFiles, Type::duplicateFiles, Type::applications,
        Type::largeAndOldFiles };
    EXPECT_EQ(DiskUsageCategory::allCases(), order);

    // The map is shared, so it is emptied first; a category without an entry is transparent.
    DiskUsageCategory::categoryColors().clear();
    for (const Type category : order)
        EXPECT_EQ(DiskUsageCategory::categoryColor(category), QColor(Qt::transparent));
    DiskUsageCategory::categoryColors()[Type::applications] = Qt::green;
    EXPECT_EQ(DiskUsageCategory::categoryColor(Type::applications), QColor(Qt::green));
    EXPECT_EQ(DiskUsageCategory::categoryColor(Type::junkFiles), QColor(Qt::transparent));
    DiskUsageCategory::categoryColors().clear();

    EXPECT_FALSE(DiskUsageCategoryInfo(2).size());
    EXPECT_EQ(DiskUsageCategoryInfo(2).type(), Type::applications);
}

TEST(DiskUsageFileInfoTest, TotalsByCategoryAndSaturatingAtTheSignedLimit)
{
    DiskUsageFileInfo info;
    EXPECT_EQ(info.getTotalSize(), 0u);
    EXPECT_EQ(info.fileCategory(), 0);
    info.setCachesSize(100);
    info.setDownloadsSize(20);
    info.setTrashSize(3);
    // This size stays out of category 0, whose total is 100 + 20 + 3 = 123; category 1 reports it
    // alone.
    info.setSize(5000);
    EXPECT_EQ(info.getTotalSize(), 123u);
    info.setFileCategory(1);
    EXPECT_EQ(info.getTotalSize(), 5000u);

    constexpr quint64 limit = std::numeric_limits<qint64>::max();
    info.setSize(std::numeric_limits<quint64>::max());
    EXPECT_EQ(info.getTotalSize(), limit);
    info.setFileCategory(0);
    info.setCachesSize(limit - 10);
    info.setDownloadsSize(limit);
    info.setTrashSize(std::numeric_limits<quint64>::max());
    EXPECT_EQ(info.getTotalSize(), limit) << "no wrap-around to a small total";
    // Here (limit - 10) + 5 + 5 lands exactly on the limit, the largest sum that needs no
    // clamping.
    info.setDownloadsSize(5);
    info.setTrashSize(5);
    EXPECT_EQ(info.getTotalSize(), limit);
}

} // namespace
