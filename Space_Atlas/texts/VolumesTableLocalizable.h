#pragma once

#include <QString>

// Texts of the volume list: section titles, the choose-folder row and the row action tooltips.
class VolumesTableLocalizable {
public:
    VolumesTableLocalizable() = delete;

    static QString storagesSectionTitle();
    static QString networkDisksSectionTitle();
    static QString diskImagesSectionTitle();
    static QString externalDisksSectionTitle();
    static QString opticalDisksSectionTitle();
    static QString favoriteFoldersSectionTitle();
    static QString foldersSectionTitle();
    static QString chooseFolderTitle();
    static QString chooseNewFolderToolTip();
    static QString startScanningToolTip();
    static QString stopScanningToolTip();
    static QString rescanToolTip();
};
