/*
 * Supplies the dashboard's texts, each looked up by its key in one constant table shared by the
 * whole file. Most functions return the text as it is, while the two button labels also put a
 * tool's name into it. Nothing is stored between calls, so each call asks the table again and the
 * functions need no object or setup.
 */
#include "VLCommonCocoaControls/DiskUsageLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

// The table name is half of each lookup and the key the other half, so renaming either one here
// must be matched in the package's tables.
constexpr LocalizedTextTable diskUsageTable(
    TextBundle::Shared::CommonControlsPackage, "DiskUsageLocalizable");

} // namespace

QString DiskUsageLocalizable::junkFilesCategoryName()
{
    return diskUsageTable.text("JunkFilesCategoryName", "Junk Files");
}

QString DiskUsageLocalizable::duplicateFilesCategoryName()
{
    return diskUsageTable.text("DuplicateFilesCategoryName", "Duplicate Files");
}

QString DiskUsageLocalizable::applicationsCategoryName()
{
    return diskUsageTable.text("ApplicationsCategoryName", "Applications");
}

QString DiskUsageLocalizable::largeAndOldFilesCategoryName()
{
    return diskUsageTable.text("LargeAndOldFilesCategoryName", "Large & Old Files");
}

QString DiskUsageLocalizable::reviewAndCleanUpTitle()
{
    // The key and the English text differ in wording here; the key is what the lookup goes by, so
    // search the tables for it and not for the text.
    return diskUsageTable.text("ReviewAndCleanUpTitle", "Manage my Mac");
}

QString DiskUsageLocalizable::diskUsageSectionTitle()
{
    return diskUsageTable.text("DiskUsageSectionTitle", "Disk Usage");
}

QString DiskUsageLocalizable::diskUsageRemovableFilesLabel()
{
    return diskUsageTable.text("DiskUsageRemovableFilesLabel", "Removable");
}

QString DiskUsageLocalizable::cachesSubcategory()
{
    return diskUsageTable.text("CachesSubcategory", "Caches");
}

QString DiskUsageLocalizable::downloadsSubcategory()
{
    return diskUsageTable.text("DownloadsSubcategory", "Downloads");
}

QString DiskUsageLocalizable::uncleanedTrashSubcategory()
{
    return diskUsageTable.text("UncleanedTrashSubcategory", "Uncleaned Trash");
}

QString DiskUsageLocalizable::potentialDuplicatesSubcategory()
{
    return diskUsageTable.text("PotentialDuplicatesSubcategory", "Potential Duplicates");
}

QString DiskUsageLocalizable::usedSpaceSubcategory()
{
    return diskUsageTable.text("UsedSpaceSubcategory", "Used Space");
}

QString DiskUsageLocalizable::biggestFilesSubcategory()
{
    return diskUsageTable.text("BiggestFilesSubcategory", "Biggest Files");
}

QString DiskUsageLocalizable::scanningLabel()
{
    return diskUsageTable.text("ScanningLabel", "Scanning...");
}

QString DiskUsageLocalizable::openAppLabelWithAppName(const QString& appName)
{
    // The name takes the place of %@: "Notes" turns "Open %@" into "Open Notes". A translation can
    // put the name elsewhere in the sentence, which joining two strings could not do.
    return diskUsageTable.formatted(
        "OpenAppLabel", "Open %@", { appName }, LocalizedTextTable::Arguments::Plain);
}

QString DiskUsageLocalizable::getAppLabelWithAppName(const QString& appName)
{
    return diskUsageTable.formatted(
        "GetAppLabel", "Get %@", { appName }, LocalizedTextTable::Arguments::Plain);
}

QString DiskUsageLocalizable::analyzeDiskLabel()
{
    return diskUsageTable.text("AnalyzeDiskLabel", "Analyze Disk");
}
