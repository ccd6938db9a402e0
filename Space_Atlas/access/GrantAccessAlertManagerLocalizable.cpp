/*
 * Supplies the wording of the folder access alerts, each text looked up by key in one table with
 * its English wording beside it. Fixed texts go through text; those that name a path go through
 * formatted, which takes the values for the "%@" marks as a list. GrantAccessAlertManager takes
 * its messages, information and button titles from here, in combinations that must fit each other.
 */
#include "Space_Atlas/access/GrantAccessAlertManagerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

// Being constexpr, the table is ready before any run-time initialisation, whatever the order of
// the source files.
constexpr LocalizedTextTable grantAccessAlertManagerTable(
    TextBundle::Shared::Main, "GrantAccessAlertManagerLocalizable");

} // namespace

QString GrantAccessAlertManagerLocalizable::gaamshowRescanAdviceAfterGrantingAccessRescanBtn()
{
    return grantAccessAlertManagerTable.text("GaamshowRescanAdviceAfterGrantingAccessRescanBtn", "Rescan");
}

QString GrantAccessAlertManagerLocalizable::gaamshowRescanAdviceAfterGrantingAccessLaterBtn()
{
    // makeAlert puts this title on the second button of all three alerts, so the wording has to
    // suit each of them.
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
    // Shared by showGrantAccessRequiredToScanIn and showGrantAccessIn as the first button's title.
    return grantAccessAlertManagerTable.text(
        "GaamShowGrantAccessRequiredToScanGrantAccessBtn", "Disk Access");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessRequiredToScanMVolume()
{
    return grantAccessAlertManagerTable.text(
        "GaamShowGrantAccessRequiredToScanMVolume", "Cannot scan the volume");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessRequiredToScanIVolumeForName(
    const QString& name)
{
    // The argument is the path given to showGrantAccessRequiredToScanIn, although the parameter is
    // called name. The key has no ForName ending, unlike the method.
    return grantAccessAlertManagerTable.formatted("GaamShowGrantAccessRequiredToScanIVolume",
        "Your user account cannot read the \"%@\" volume: its owner can make it readable, or scan it as its "
        "owner or as an administrator.\nPerform rescan to refresh data.",
        { name });
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessRequiredToScanMFolder()
{
    return grantAccessAlertManagerTable.text(
        "GaamShowGrantAccessRequiredToScanMFolder", "Cannot scan the folder");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessRequiredToScanIFolderForName(
    const QString& name)
{
    // Apart from the word folder this matches the volume text, so a change of wording belongs in
    // both.
    return grantAccessAlertManagerTable.formatted("GaamShowGrantAccessRequiredToScanIFolder",
        "Your user account cannot read the \"%@\" folder: its owner can make it readable, or scan it as its "
        "owner or as an administrator.\nPerform rescan to refresh data.",
        { name });
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessMOneFolder()
{
    return grantAccessAlertManagerTable.text(
        "GaamShowGrantAccessMOneFolder", "Folder was not scanned due to lack of access");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessIOneFolderForPath(const QString& path)
{
    // The path stands on a line of its own, so a long one does not break up the sentence.
    return grantAccessAlertManagerTable.formatted("GaamShowGrantAccessIOneFolder",
        "Your user account cannot read this folder, so its size is not counted:\n%@\nIts owner can make it "
        "readable, or scan it as its owner or as an administrator. Perform rescan to refresh data.",
        { path });
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessManyFoldersM()
{
    // Also the message for an empty list, since only a count of exactly one selects the singular
    // text.
    return grantAccessAlertManagerTable.text(
        "GaamShowGrantAccessManyFoldersM", "Some folders were not scanned due to lack of access");
}

QString GrantAccessAlertManagerLocalizable::gaamShowGrantAccessIManyFolderForPath(const QString& paths)
{
    // One "%@" serves any number of folders, because the caller joins them with line breaks first:
    // three folders fill three lines.
    return grantAccessAlertManagerTable.formatted("GaamShowGrantAccessIManyFolder",
        "Your user account cannot read these folders, so their sizes are not counted:\n%@\nTheir owner can "
        "make them readable, or scan them as their owner or as an administrator. Perform rescan to refresh "
        "data.",
        { paths });
}
