/*
 * Supplies the titles of a context menu for files and folders: navigation, selection, file
 * actions, favourites and purgeable space. Each accessor passes a key and an English title to one
 * table and returns the answer, without arguments or stored state. Which items appear, and whether
 * they are enabled, is left to the code that builds the menu. The key is the accessor's name with
 * a capital first letter, a pattern to keep when adding a title.
 */
#include "Space_Atlas/texts/FileContextMenuControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

// The second argument names the table the keys belong to. Equal keys under another table name are
// separate entries, so this string must match the name the translations are filed under.
constexpr LocalizedTextTable fileContextMenuControllerTable(
    TextBundle::Shared::Main, "FileContextMenuControllerLocalizable");

} // namespace

QString FileContextMenuControllerLocalizable::scanMenuItemTitle()
{
    return fileContextMenuControllerTable.text("ScanMenuItemTitle", "Scan");
}

QString FileContextMenuControllerLocalizable::goToFolderMenuItemTitle()
{
    return fileContextMenuControllerTable.text("GoToFolderMenuItemTitle", "Go to Folder");
}

QString FileContextMenuControllerLocalizable::selectMenuItemTitle()
{
    return fileContextMenuControllerTable.text("SelectMenuItemTitle", "Select");
}

QString FileContextMenuControllerLocalizable::deselectMenuItemTitle()
{
    return fileContextMenuControllerTable.text("DeselectMenuItemTitle", "Deselect");
}

// The accessor and key speak of Finder, but the English title says File Manager. Change the title
// alone if the wording has to change, as the key is what translations are found by.
QString FileContextMenuControllerLocalizable::showInFinderMenuItemTitle()
{
    return fileContextMenuControllerTable.text("ShowInFinderMenuItemTitle", "Show in File Manager");
}

QString FileContextMenuControllerLocalizable::getInformationMenuItemTitle()
{
    return fileContextMenuControllerTable.text("GetInformationMenuItemTitle", "Get Information");
}

QString FileContextMenuControllerLocalizable::quickLookMenuItemTitle()
{
    return fileContextMenuControllerTable.text("QuickLookMenuItemTitle", "Quick Look");
}

QString FileContextMenuControllerLocalizable::quickRemoveMenuItemTitle()
{
    return fileContextMenuControllerTable.text("QuickRemoveMenuItemTitle", "Quick Remove");
}

QString FileContextMenuControllerLocalizable::moveToFolderMenuItemTitle()
{
    return fileContextMenuControllerTable.text("MoveToFolderMenuItemTitle", "Move to Folder...");
}

// The name reads as copying a folder, but the title is "Copy to Folder...", the counterpart of
// "Move to Folder...". The three dots follow the usual menu convention that more input is needed
// before anything happens.
QString FileContextMenuControllerLocalizable::copyFolderMenuItemTitle()
{
    return fileContextMenuControllerTable.text("CopyFolderMenuItemTitle", "Copy to Folder...");
}

QString FileContextMenuControllerLocalizable::addToFavoriteMenuItemTitle()
{
    return fileContextMenuControllerTable.text("AddToFavoriteMenuItemTitle", "Add Folder to Favorites");
}

QString FileContextMenuControllerLocalizable::removeFromFavoriteMenuItemTitle()
{
    return fileContextMenuControllerTable.text(
        "RemoveFromFavoriteMenuItemTitle", "Remove Folder from Favorites");
}

QString FileContextMenuControllerLocalizable::goToParentMenuItemTitle()
{
    return fileContextMenuControllerTable.text("GoToParentMenuItemTitle", "Go to Parent Folder");
}

QString FileContextMenuControllerLocalizable::goToRootMenuItemTitle()
{
    return fileContextMenuControllerTable.text("GoToRootMenuItemTitle", "Go to Root Folder");
}

QString FileContextMenuControllerLocalizable::freeUpPurgeableSpaceMenuItemTitle()
{
    return fileContextMenuControllerTable.text(
        "FreeUpPurgeableSpaceMenuItemTitle", "Free Up Purgeable Space");
}

QString FileContextMenuControllerLocalizable::readHowToManagePurgeableSpaceMenuItemTitle()
{
    return fileContextMenuControllerTable.text(
        "ReadHowToManagePurgeableSpaceMenuItemTitle", "Read how to manage Purgeable Space");
}
