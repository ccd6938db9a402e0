#pragma once

#include <QString>

// Texts of the disk-usage dashboard, read from the common-controls package's tables.
class DiskUsageLocalizable {
public:
    static QString junkFilesCategoryName();
    static QString duplicateFilesCategoryName();
    static QString applicationsCategoryName();
    static QString largeAndOldFilesCategoryName();
    static QString reviewAndCleanUpTitle();
    static QString diskUsageSectionTitle();
    static QString diskUsageRemovableFilesLabel();
    static QString cachesSubcategory();
    static QString downloadsSubcategory();
    static QString uncleanedTrashSubcategory();
    static QString potentialDuplicatesSubcategory();
    static QString usedSpaceSubcategory();
    static QString biggestFilesSubcategory();
    static QString scanningLabel();
    // "Open %@" and "Get %@" filled with the name of a category's tool.
    static QString openAppLabelWithAppName(const QString& appName);
    static QString getAppLabelWithAppName(const QString& appName);
    static QString analyzeDiskLabel();
};
