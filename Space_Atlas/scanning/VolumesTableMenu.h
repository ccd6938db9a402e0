#pragma once

#include "Space_Atlas/scanning/CSTreeController.h"

#include <QMenu>

#include <memory>

class QAction;

// The menu of a right click on a row of the volume list: scan or rescan the row, take a
// folder off the recents or the favourites, make a recent folder a favourite, and show the
// row in the file manager, the preview window or its properties window. Each opening asks
// the scan controller which items apply. Main thread only.
class VolumesTableMenu : public QMenu {
public:
    explicit VolumesTableMenu(std::weak_ptr<CSTreeController> controller, QWidget* parent = nullptr);

    QAction* scanItem() const { return m_scan; }
    QAction* removeFolderItem() const { return m_removeFolder; }
    QAction* addToFavoritesItem() const { return m_addToFavorites; }
    QAction* revealItem() const { return m_reveal; }
    QAction* quickLookItem() const { return m_quickLook; }
    QAction* getInfoItem() const { return m_getInfo; }

    // What opening the menu does: every item validated.
    void validateItems();

private:
    QAction* addCommand(void (CSTreeController::*command)());

    std::weak_ptr<CSTreeController> m_controller;
    QAction* m_scan;
    QAction* m_removeFolder;
    QAction* m_addToFavorites;
    QAction* m_reveal;
    QAction* m_quickLook;
    QAction* m_getInfo;
};
