#pragma once

#include "Space_Atlas/diagram/DiagramContextMenuListener.h"

#include <memory>

class DiagramContextMenuController;
class RadialController;

// The diagram's side of its context menu: makes the menu at first use with the cleaner, the
// collection's commands and the favourites of the controller, answers what the menu asks
// when it opens and carries out the commands it hands back.
class RadialContextMenu : public DiagramContextMenuListener {
public:
    explicit RadialContextMenu(RadialController& controller);
    ~RadialContextMenu() override;
    RadialContextMenu(const RadialContextMenu&) = delete;
    RadialContextMenu& operator=(const RadialContextMenu&) = delete;

    // The menu, made at first use; the view shows it on a right click.
    DiagramContextMenuController& menuController();
    // The collaborators changed: a menu already made takes the new collection and favourites,
    // or, with `remake`, is made again at next use.
    void rewire(bool remake);

    int contextMenuControllerGetScanningState() const override;
    std::shared_ptr<VolumeFolderProtocol> contextMenuControllerGetRootDiagramItem() const override;
    SectorItem contextMenuControllerGetCurrentPointedSector() const override;
    void contextMenuControllerDidClose() override;
    void showInFinder(const std::vector<SectorItem>& items) override;
    void showInformationFor(const std::vector<SectorItem>& items) override;
    void showQuickLookFor(const SectorItem& item) override;
    void moveUpTo(FolderSystemItem* folder) override;
    void goTo(const SectorItem& sector) override;

private:
    RadialController& m_controller;
    std::unique_ptr<DiagramContextMenuController> m_menu;
};
