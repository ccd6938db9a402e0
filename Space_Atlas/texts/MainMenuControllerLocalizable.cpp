#include "Space_Atlas/texts/MainMenuControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(TextBundle::Shared::Main, "MainMenuControllerLocalizable");

} // namespace

QString MainMenuControllerLocalizable::selected()
{
    return table.text("Selected", "Selected");
}

QString MainMenuControllerLocalizable::scan()
{
    return table.text("Scan", "Scan");
}

QString MainMenuControllerLocalizable::scanCustomFolder()
{
    return table.text("ScanCustomFolder", "Scan Custom Folder...");
}

QString MainMenuControllerLocalizable::addFolderToFavorites()
{
    return table.text("AddFolderToFavorites", "Add Folder to Favorites");
}

QString MainMenuControllerLocalizable::removeFolderFromFavorites()
{
    return table.text("RemoveFolderFromFavorites", "Remove Folder from Favorites");
}

QString MainMenuControllerLocalizable::foldersOutline()
{
    return table.text("FoldersOutline", "Folders Outline");
}

QString MainMenuControllerLocalizable::biggestFiles()
{
    return table.text("BiggestFiles", "Biggest Files");
}

QString MainMenuControllerLocalizable::goToParentFolder()
{
    return table.text("GoToParentFolder", "Go to Parent Folder");
}

QString MainMenuControllerLocalizable::goToRootFolder()
{
    return table.text("GoToRootFolder", "Go to Root Folder");
}

QString MainMenuControllerLocalizable::remove()
{
    return table.text("Remove", "Remove");
}

QString MainMenuControllerLocalizable::moveToFolder()
{
    return table.text("MoveToFolder", "Move to Folder...");
}

QString MainMenuControllerLocalizable::copyToFolder()
{
    return table.text("CopyToFolder", "Copy to Folder...");
}

QString MainMenuControllerLocalizable::deselectAll()
{
    return table.text("DeselectAll", "Deselect All");
}

QString MainMenuControllerLocalizable::preferences()
{
    return table.text("Preferences", "Preferences…");
}

QString MainMenuControllerLocalizable::settings()
{
    return table.text("Settings", "Settings…");
}
