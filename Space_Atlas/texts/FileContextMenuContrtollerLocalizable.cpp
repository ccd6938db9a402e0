/*
 * Supplies context menu titles from a table of its own, under a name spelled "Contrtoller". The
 * keys and English titles are the same as those of FileContextMenuControllerLocalizable, but the
 * two classes share no code or table. Each accessor is a single lookup without arguments or stored
 * state. A title changed here therefore stays unchanged there, and the reverse, so edit both when
 * the wording should agree.
 */
#include "Space_Atlas/texts/FileContextMenuContrtollerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

// The spelling of this string is part of the lookup: it keeps these entries apart from those of
// the similarly named table. Correcting the letters here alone would send the lookups to the other
// table's name.
constexpr LocalizedTextTable fileContextMenuContrtollerTable(
    TextBundle::Shared::Main, "FileContextMenuContrtollerLocalizable");

} // namespace

QString FileContextMenuContrtollerLocalizable::scanMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text("ScanMenuItemTitle", "Scan");
}

QString FileContextMenuContrtollerLocalizable::goToFolderMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text("GoToFolderMenuItemTitle", "Go to Folder");
}

QString FileContextMenuContrtollerLocalizable::selectMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text("SelectMenuItemTitle", "Select");
}

QString FileContextMenuContrtollerLocalizable::deselectMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text("DeselectMenuItemTitle", "Deselect");
}

QString FileContextMenuContrtollerLocalizable::showInFinderMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text("ShowInFinderMenuItemTitle", "Show in File Manager");
}

QString FileContextMenuContrtollerLocalizable::getInformationMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text("GetInformationMenuItemTitle", "Get Information");
}

QString FileContextMenuContrtollerLocalizable::quickLookMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text("QuickLookMenuItemTitle", "Quick Look");
}

QString FileContextMenuContrtollerLocalizable::quickRemoveMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text("QuickRemoveMenuItemTitle", "Quick Remove");
}

QString FileContextMenuContrtollerLocalizable::moveToFolderMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text("MoveToFolderMenuItemTitle", "Move to Folder...");
}

QString FileContextMenuContrtollerLocalizable::copyFolderMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text("CopyFolderMenuItemTitle", "Copy to Folder...");
}

// Names the folder as the thing that is added, so the title suits folders and not single files.
// Its opposite below is worded in parallel; keep the pair alike.
QString FileContextMenuContrtollerLocalizable::addToFavoriteMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text("AddToFavoriteMenuItemTitle", "Add Folder to Favorites");
}

QString FileContextMenuContrtollerLocalizable::removeFromFavoriteMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text(
        "RemoveFromFavoriteMenuItemTitle", "Remove Folder from Favorites");
}

QString FileContextMenuContrtollerLocalizable::goToParentMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text("GoToParentMenuItemTitle", "Go to Parent Folder");
}

QString FileContextMenuContrtollerLocalizable::goToRootMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text("GoToRootMenuItemTitle", "Go to Root Folder");
}

// The purgeable space titles come as a pair: this one announces an action, the next one offers
// reading matter. Neither contains a size, so no number has to be formatted for them.
QString FileContextMenuContrtollerLocalizable::freeUpPurgeableSpaceMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text(
        "FreeUpPurgeableSpaceMenuItemTitle", "Free Up Purgeable Space");
}

QString FileContextMenuContrtollerLocalizable::readHowToManagePurgeableSpaceMenuItemTitle()
{
    return fileContextMenuContrtollerTable.text(
        "ReadHowToManagePurgeableSpaceMenuItemTitle", "Read how to manage Purgeable Space");
}
