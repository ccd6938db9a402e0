#include "Space_Atlas/texts/VolumesTableLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(TextBundle::Shared::Main, "VolumesTableLocalizable");

} // namespace

QString VolumesTableLocalizable::storagesSectionTitle()
{
    return table.text("StoragesSectionTitle", "Storages");
}

QString VolumesTableLocalizable::networkDisksSectionTitle()
{
    return table.text("NetworkDisksSectionTitle", "Network Disks");
}

QString VolumesTableLocalizable::diskImagesSectionTitle()
{
    return table.text("DiskImagesSectionTitle", "Disk Images");
}

QString VolumesTableLocalizable::externalDisksSectionTitle()
{
    return table.text("ExternalDisksSectionTitle", "External Disks");
}

QString VolumesTableLocalizable::opticalDisksSectionTitle()
{
    return table.text("OpticalDisksSectionTitle", "Optical Disks");
}

QString VolumesTableLocalizable::favoriteFoldersSectionTitle()
{
    return table.text("FavoriteFoldersSectionTitle", "Favorite folders");
}

QString VolumesTableLocalizable::foldersSectionTitle()
{
    return table.text("FoldersSectionTitle", "Folders");
}

QString VolumesTableLocalizable::chooseFolderTitle()
{
    return table.text("ChooseFolderTitle", "Choose Folder...");
}

QString VolumesTableLocalizable::chooseNewFolderToolTip()
{
    return table.text("ChooseNewFolderToolTip", "Choose a new folder to scan");
}

QString VolumesTableLocalizable::startScanningToolTip()
{
    return table.text("StartScanningToolTip", "Start scanning");
}

QString VolumesTableLocalizable::stopScanningToolTip()
{
    return table.text("StopScanningToolTip", "Stop scanning");
}

QString VolumesTableLocalizable::rescanToolTip()
{
    return table.text("RescanToolTip", "Rescan");
}
