#include "Space_Atlas/access/GrantAccessAlertManagerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(TextBundle::Shared::Main, "GrantAccessAlertManagerLocalizable");

} // namespace

QString GrantAccessAlertManagerLocalizable::gaamshowRescanAdviceAfterGrantingAccessRescanBtn()
{
    return table.text("GaamshowRescanAdviceAfterGrantingAccessRescanBtn", "Rescan");
}

QString GrantAccessAlertManagerLocalizable::gaamshowRescanAdviceAfterGrantingAccessLaterBtn()
{
    return table.text("GaamshowRescanAdviceAfterGrantingAccessLaterBtn", "Later");
}

QString GrantAccessAlertManagerLocalizable::gaamshowRescanAdviceAfterGrantingAccessM()
{
    return table.text("GaamshowRescanAdviceAfterGrantingAccessM", "The folder was not scanned");
}

QString GrantAccessAlertManagerLocalizable::gaamshowRescanAdviceAfterGrantingAccessI()
{
    return table.text("GaamshowRescanAdviceAfterGrantingAccessI", "Perform rescan to refresh data.");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessRequiredToScanGrantAccessBtn()
{
    return table.text("GaamShowGrantAccessRequiredToScanGrantAccessBtn", "Grant Access");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessRequiredToScanMVolume()
{
    return table.text("GaamShowGrantAccessRequiredToScanMVolume", "Cannot scan the volume");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessRequiredToScanIVolumeForName(
    const QString& name)
{
    return table.formatted("GaamShowGrantAccessRequiredToScanIVolume",
        "Grant Access to scan the \"%@\" volume.\nPerform rescan to refresh data.", { name });
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessRequiredToScanMFolder()
{
    return table.text("GaamShowGrantAccessRequiredToScanMFolder", "Cannot scan the folder");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessRequiredToScanIFolderForName(
    const QString& name)
{
    return table.formatted("GaamShowGrantAccessRequiredToScanIFolder",
        "Grant Access to scan the \"%@\" folder.\nPerform rescan to refresh data.", { name });
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessMOneFolder()
{
    return table.text("GaamShowGrantAccessMOneFolder", "Folder was not scanned due to lack of access");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessIOneFolderForPath(const QString& path)
{
    return table.formatted("GaamShowGrantAccessIOneFolder",
        "Grant Full Disk Access to calculate size for the detected inaccessible folder:\n%@\nPerform rescan "
        "to "
        "refresh data.",
        { path });
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessManyFoldersM()
{
    return table.text(
        "GaamShowGrantAccessManyFoldersM", "Some folders were not scanned due to lack of access");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessIManyFolderForPath(const QString& paths)
{
    return table.formatted("GaamShowGrantAccessIManyFolder",
        "Grant Full Disk Access to calculate size for the detected inaccessible folders:\n%@\nPerform rescan "
        "to "
        "refresh data.",
        { paths });
}
