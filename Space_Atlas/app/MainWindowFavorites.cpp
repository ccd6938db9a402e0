/*
 * Keeps no favourites of its own: each call locks the scan controller and works on its list by the
 * folder's full path.
 */
#include "Space_Atlas/app/MainWindowFavorites.h"

#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scanning/CSTreeController.h"

#include <QFile>

MainWindowFavorites::MainWindowFavorites(std::weak_ptr<CSTreeController> controller)
    : m_controller(std::move(controller))
{
}

// Favourites are kept as text, the way the user picks folders.
bool MainWindowFavorites::isFolderItemFavorite(const FolderSystemItem& folder) const
{
    const auto controller = m_controller.lock();
    return controller && controller->isFolderAtPathInFavorite(folder.getFullPath());
}

void MainWindowFavorites::addFolderToFavorites(const FolderSystemItem& folder)
{
    // No check for an existing entry is made here; a folder that is already a favourite is passed
    // on just the same.
    if (const auto controller = m_controller.lock())
        controller->addToFavoriteFolderWithPath(folder.getFullPath());
}

void MainWindowFavorites::removeFolderFromFavorites(const FolderSystemItem& folder)
{
    const auto controller = m_controller.lock();
    // The path is looked up first, so removing a folder that isn't a favourite never reaches the
    // controller's remove call.
    if (controller && controller->isFolderAtPathInFavorite(folder.getFullPath()))
        controller->removeFolderFromFavoriteWithPath(folder.getFullPath());
}
