#pragma once

#include "Space_Atlas/diagram/DiagramContextMenuListener.h"

#include <memory>

class DiagramContextMenuController;
class RadialAnimations;
class RadialCollecting;
class RadialCommands;
class RadialDiagramState;
class RadialFileUpdates;
class RadialPointerInput;
class RadialSelection;

// The diagram's side of its context menu: makes the menu at first use with the cleaner, the
// collection and its commands and the favourites, answers what the menu asks
// when it opens and carries out the commands it hands back.
class RadialContextMenu : public DiagramContextMenuListener {
public:
    RadialContextMenu(RadialDiagramState& state, RadialSelection& selection, RadialPointerInput& pointer,
        const RadialCollecting& collecting, RadialCommands& commands, RadialFileUpdates& fileUpdates,
        RadialAnimations& animations);
    ~RadialContextMenu() override;
    RadialContextMenu(const RadialContextMenu&) = delete;
    RadialContextMenu& operator=(const RadialContextMenu&) = delete;

    // The menu, made at first use; the view shows it on a right click.
    DiagramContextMenuController& menuController();
    // The collaborators changed: a menu already made takes the new collection, its commands
    // and the favourites,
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
    RadialDiagramState& m_state;
    RadialSelection& m_selection;
    RadialPointerInput& m_pointer;
    const RadialCollecting& m_collecting;
    RadialCommands& m_commands;
    RadialFileUpdates& m_fileUpdates;
    RadialAnimations& m_animations;
    // Lives as long as this object: the menu holds this object as its listener through it.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>();
    std::unique_ptr<DiagramContextMenuController> m_menu;
};
