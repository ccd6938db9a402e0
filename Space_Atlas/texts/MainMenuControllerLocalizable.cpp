/*
 * Supplies the titles of the application's main menu items, from scanning and favourites to the
 * news. Each accessor asks one table with a key that is its own name with a capital first letter,
 * and passes the English title along. The calls are independent of each other and can come in any
 * order.
 */
#include "Space_Atlas/texts/MainMenuControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable mainMenuControllerTable(
    TextBundle::Shared::Main, "MainMenuControllerLocalizable");

} // namespace

QString MainMenuControllerLocalizable::selected()
{
    return mainMenuControllerTable.text("Selected", "Selected");
}

QString MainMenuControllerLocalizable::scan()
{
    return mainMenuControllerTable.text("Scan", "Scan");
}

QString MainMenuControllerLocalizable::scanCustomFolder()
{
    return mainMenuControllerTable.text("ScanCustomFolder", "Scan Custom Folder...");
}

QString MainMenuControllerLocalizable::addFolderToFavorites()
{
    return mainMenuControllerTable.text("AddFolderToFavorites", "Add Folder to Favorites");
}

QString MainMenuControllerLocalizable::removeFolderFromFavorites()
{
    return mainMenuControllerTable.text("RemoveFolderFromFavorites", "Remove Folder from Favorites");
}

// This title and "Biggest Files" also occur as segment titles in
// NoScannedVolumeViewControllerLocalizable, under different keys in another table. Change both
// places if the menu and the segments should keep the same words.
QString MainMenuControllerLocalizable::foldersOutline()
{
    return mainMenuControllerTable.text("FoldersOutline", "Folders Outline");
}

QString MainMenuControllerLocalizable::biggestFiles()
{
    return mainMenuControllerTable.text("BiggestFiles", "Biggest Files");
}

QString MainMenuControllerLocalizable::goToParentFolder()
{
    return mainMenuControllerTable.text("GoToParentFolder", "Go to Parent Folder");
}

QString MainMenuControllerLocalizable::goToRootFolder()
{
    return mainMenuControllerTable.text("GoToRootFolder", "Go to Root Folder");
}

QString MainMenuControllerLocalizable::remove()
{
    return mainMenuControllerTable.text("Remove", "Remove");
}

QString MainMenuControllerLocalizable::moveToFolder()
{
    return mainMenuControllerTable.text("MoveToFolder", "Move to Folder...");
}

QString MainMenuControllerLocalizable::copyToFolder()
{
    return mainMenuControllerTable.text("CopyToFolder", "Copy to Folder...");
}

QString MainMenuControllerLocalizable::deselectAll()
{
    return mainMenuControllerTable.text("DeselectAll", "Deselect All");
}

// Preferences and Settings are two names for the same kind of menu item, as macOS itself has used
// both, and each has its own key. The ellipsis is a single character outside ASCII, so the
// encoding of this source must be kept when it is edited.
QString MainMenuControllerLocalizable::preferences()
{
    return mainMenuControllerTable.text("Preferences", "Preferences…");
}

QString MainMenuControllerLocalizable::settings()
{
    return mainMenuControllerTable.text("Settings", "Settings…");
}

QString MainMenuControllerLocalizable::news()
{
    return mainMenuControllerTable.text("News", "News");
}

QString MainMenuControllerLocalizable::showNewsAutomatically()
{
    return mainMenuControllerTable.text("ShowNewsAutomatically", "Show News Automatically");
}
