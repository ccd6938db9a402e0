/*
 * Supplies the section titles, the choose-folder row and the action tooltips of the volume list,
 * all looked up by key in one table. Each function asks the table again on every call and keeps no
 * state, so a string that a caller stores stays as it was at the time of that call.
 */
#include "Space_Atlas/texts/VolumesTableLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

// A constexpr object, so it needs no set-up at run time and no order of initialisation.
constexpr LocalizedTextTable volumesTableTexts(TextBundle::Shared::Main, "VolumesTableLocalizable");

} // namespace

QString VolumesTableLocalizable::storagesSectionTitle()
{
    return volumesTableTexts.text("StoragesSectionTitle", "Storages");
}

QString VolumesTableLocalizable::networkDisksSectionTitle()
{
    return volumesTableTexts.text("NetworkDisksSectionTitle", "Network Disks");
}

QString VolumesTableLocalizable::diskImagesSectionTitle()
{
    return volumesTableTexts.text("DiskImagesSectionTitle", "Disk Images");
}

QString VolumesTableLocalizable::externalDisksSectionTitle()
{
    return volumesTableTexts.text("ExternalDisksSectionTitle", "External Disks");
}

QString VolumesTableLocalizable::opticalDisksSectionTitle()
{
    return volumesTableTexts.text("OpticalDisksSectionTitle", "Optical Disks");
}

QString VolumesTableLocalizable::favoriteFoldersSectionTitle()
{
    return volumesTableTexts.text("FavoriteFoldersSectionTitle", "Favorite folders");
}

QString VolumesTableLocalizable::foldersSectionTitle()
{
    return volumesTableTexts.text("FoldersSectionTitle", "Folders");
}

QString VolumesTableLocalizable::chooseFolderTitle()
{
    // The dots are three plain full stops, not the single ellipsis character, which matters to
    // code that compares or searches the text.
    return volumesTableTexts.text("ChooseFolderTitle", "Choose Folder...");
}

QString VolumesTableLocalizable::chooseNewFolderToolTip()
{
    return volumesTableTexts.text("ChooseNewFolderToolTip", "Choose a new folder to scan");
}

QString VolumesTableLocalizable::startScanningToolTip()
{
    return volumesTableTexts.text("StartScanningToolTip", "Start scanning");
}

QString VolumesTableLocalizable::stopScanningToolTip()
{
    return volumesTableTexts.text("StopScanningToolTip", "Stop scanning");
}

QString VolumesTableLocalizable::rescanToolTip()
{
    return volumesTableTexts.text("RescanToolTip", "Rescan");
}
