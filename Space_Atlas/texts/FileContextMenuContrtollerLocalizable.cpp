#include "Space_Atlas/texts/FileContextMenuContrtollerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(TextBundle::Shared::Main, "FileContextMenuContrtollerLocalizable");

} // namespace

QString FileContextMenuContrtollerLocalizable::scanMenuItemTitle()
{
    return table.text("ScanMenuItemTitle", "Scan");
}

QString FileContextMenuContrtollerLocalizable::goToFolderMenuItemTitle()
{
    return table.text("GoToFolderMenuItemTitle", "Go to Folder");
}

QString FileContextMenuContrtollerLocalizable::selectMenuItemTitle()
{
    return table.text("SelectMenuItemTitle", "Select");
}

QString FileContextMenuContrtollerLocalizable::deselectMenuItemTitle()
{
    return table.text("DeselectMenuItemTitle", "Deselect");
}

QString FileContextMenuContrtollerLocalizable::showInFinderMenuItemTitle()
{
    return table.text("ShowInFinderMenuItemTitle", "Show in Finder");
}

QString FileContextMenuContrtollerLocalizable::getInformationMenuItemTitle()
{
    return table.text("GetInformationMenuItemTitle", "Get Information");
}

QString FileContextMenuContrtollerLocalizable::quickLookMenuItemTitle()
{
    return table.text("QuickLookMenuItemTitle", "Quick Look");
}

QString FileContextMenuContrtollerLocalizable::quickRemoveMenuItemTitle()
{
    return table.text("QuickRemoveMenuItemTitle", "Quick Remove");
}

QString FileContextMenuContrtollerLocalizable::moveToFolderMenuItemTitle()
{
    return table.text("MoveToFolderMenuItemTitle", "Move to Folder...");
}

QString FileContextMenuContrtollerLocalizable::copyFolderMenuItemTitle()
{
    return table.text("CopyFolderMenuItemTitle", "Copy to Folder...");
}

QString FileContextMenuContrtollerLocalizable::addToFavoriteMenuItemTitle()
{
    return table.text("AddToFavoriteMenuItemTitle", "Add Folder to Favorites");
}

QString FileContextMenuContrtollerLocalizable::removeFromFavoriteMenuItemTitle()
{
    return table.text("RemoveFromFavoriteMenuItemTitle", "Remove Folder from Favorites");
}

QString FileContextMenuContrtollerLocalizable::goToParentMenuItemTitle()
{
    return table.text("GoToParentMenuItemTitle", "Go to Parent Folder");
}

QString FileContextMenuContrtollerLocalizable::goToRootMenuItemTitle()
{
    return table.text("GoToRootMenuItemTitle", "Go to Root Folder");
}

QString FileContextMenuContrtollerLocalizable::freeUpPurgeableSpaceMenuItemTitle()
{
    return table.text("FreeUpPurgeableSpaceMenuItemTitle", "Free Up Purgeable Space");
}

QString FileContextMenuContrtollerLocalizable::readHowToManagePurgeableSpaceMenuItemTitle()
{
    return table.text("ReadHowToManagePurgeableSpaceMenuItemTitle", "Read how to manage Purgeable Space");
}
