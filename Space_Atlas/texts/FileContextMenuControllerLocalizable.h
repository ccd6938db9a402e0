/*
 * Gives menu-building code fixed titles through static functions, so no object is created and no
 * key is spelled outside the class.
 */
#pragma once

#include <QString>

// Item titles of the context menus of the lists and of the diagram.
class FileContextMenuControllerLocalizable {
public:
    FileContextMenuControllerLocalizable() = delete;

    static QString scanMenuItemTitle();
    static QString goToFolderMenuItemTitle();
    // Select and Deselect are opposite titles, as are the two favourites titles further down; the
    // caller picks the one that suits the state of the item.
    static QString selectMenuItemTitle();
    static QString deselectMenuItemTitle();
    static QString showInFinderMenuItemTitle();
    static QString getInformationMenuItemTitle();
    static QString quickLookMenuItemTitle();
    static QString quickRemoveMenuItemTitle();
    static QString moveToFolderMenuItemTitle();
    static QString copyFolderMenuItemTitle();
    static QString addToFavoriteMenuItemTitle();
    static QString removeFromFavoriteMenuItemTitle();
    static QString goToParentMenuItemTitle();
    static QString goToRootMenuItemTitle();
    static QString freeUpPurgeableSpaceMenuItemTitle();
    static QString readHowToManagePurgeableSpaceMenuItemTitle();
};
