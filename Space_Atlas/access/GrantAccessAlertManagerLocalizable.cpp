#include "Space_Atlas/access/GrantAccessAlertManagerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable grantAccessAlertManagerTable(
    TextBundle::Shared::Main, "GrantAccessAlertManagerLocalizable");

} // namespace

QString GrantAccessAlertManagerLocalizable::gaamshowRescanAdviceAfterGrantingAccessRescanBtn()
{
    return grantAccessAlertManagerTable.text("GaamshowRescanAdviceAfterGrantingAccessRescanBtn", "Rescan");
}

QString GrantAccessAlertManagerLocalizable::gaamshowRescanAdviceAfterGrantingAccessLaterBtn()
{
    return grantAccessAlertManagerTable.text("GaamshowRescanAdviceAfterGrantingAccessLaterBtn", "Later");
}

QString GrantAccessAlertManagerLocalizable::gaamshowRescanAdviceAfterGrantingAccessM()
{
    return grantAccessAlertManagerTable.text(
        "GaamshowRescanAdviceAfterGrantingAccessM", "The folder was not scanned");
}

QString GrantAccessAlertManagerLocalizable::gaamshowRescanAdviceAfterGrantingAccessI()
{
    return grantAccessAlertManagerTable.text(
        "GaamshowRescanAdviceAfterGrantingAccessI", "Perform rescan to refresh data.");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessRequiredToScanGrantAccessBtn()
{
    return grantAccessAlertManagerTable.text(
        "GaamShowGrantAccessRequiredToScanGrantAccessBtn", "Grant Access");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessRequiredToScanMVolume()
{
    return grantAccessAlertManagerTable.text(
        "GaamShowGrantAccessRequiredToScanMVolume", "Cannot scan the volume");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessRequiredToScanIVolumeForName(
    const QString& name)
{
    return grantAccessAlertManagerTable.formatted("GaamShowGrantAccessRequiredToScanIVolume",
        "Grant Access to scan the \"%@\" volume.\nPerform rescan to refresh data.", { name });
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessRequiredToScanMFolder()
{
    return grantAccessAlertManagerTable.text(
        "GaamShowGrantAccessRequiredToScanMFolder", "Cannot scan the folder");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessRequiredToScanIFolderForName(
    const QString& name)
{
    return grantAccessAlertManagerTable.formatted("GaamShowGrantAccessRequiredToScanIFolder",
        "Grant Access to scan the \"%@\" folder.\nPerform rescan to refresh data.", { name });
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessMOneFolder()
{
    return grantAccessAlertManagerTable.text(
        "GaamShowGrantAccessMOneFolder", "Folder was not scanned due to lack of access");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessIOneFolderForPath(const QString& path)
{
    return grantAccessAlertManagerTable.formatted("GaamShowGrantAccessIOneFolder",
        "Grant Full Disk Access to calculate size for the detected inaccessible folder:\n%@\nPerform rescan "
        "to "
        "refresh data.",
        { path });
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessManyFoldersM()
{
    return grantAccessAlertManagerTable.text(
        "GaamShowGrantAccessManyFoldersM", "Some folders were not scanned due to lack of access");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessIManyFolderForPath(const QString& paths)
{
    return grantAccessAlertManagerTable.formatted("GaamShowGrantAccessIManyFolder",
        "Grant Full Disk Access to calculate size for the detected inaccessible folders:\n%@\nPerform rescan "
        "to "
        "refresh data.",
        { paths });
}
