#pragma once

#include <QString>

// Titles of the application's own main-menu items (the standard items are retitled by the menu
// localizer). "Preferences…" and "Settings…" end in U+2026, the others in three full stops.
class MainMenuControllerLocalizable {
public:
    MainMenuControllerLocalizable() = delete;

    static QString selected();
    static QString scan();
    static QString scanCustomFolder();
    static QString addFolderToFavorites();
    static QString removeFolderFromFavorites();
    static QString foldersOutline();
    static QString biggestFiles();
    static QString goToParentFolder();
    static QString goToRootFolder();
    static QString remove();
    static QString moveToFolder();
    static QString copyToFolder();
    static QString deselectAll();
    static QString preferences();
    static QString settings();
    static QString news();
    static QString showNewsAutomatically();
};
