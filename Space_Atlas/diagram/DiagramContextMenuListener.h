#pragma once

#include "Space_Atlas/diagram/SectorItem.h"

#include <memory>
#include <vector>

class FolderSystemItem;
class VolumeFolderProtocol;

// What the diagram's context menu asks of the diagram when it opens, and the commands it
// hands back to it. The diagram's RadialContextMenu implements it; the menu holds it weakly.
class DiagramContextMenuListener {
public:
    // The main window's scan state.
    enum ScanningState { notScanning = 0, scanningOtherPath = 1, scanningSelectedVolume = 2 };

    virtual ~DiagramContextMenuListener() = default;

    virtual int contextMenuControllerGetScanningState() const = 0;
    virtual std::shared_ptr<VolumeFolderProtocol> contextMenuControllerGetRootDiagramItem() const = 0;
    // The pointed sector as it is when the menu opens.
    virtual SectorItem contextMenuControllerGetCurrentPointedSector() const = 0;
    virtual void contextMenuControllerDidClose() = 0;

    // Commands.
    virtual void showInFinder(const std::vector<SectorItem>& items) = 0;
    virtual void showInformationFor(const std::vector<SectorItem>& items) = 0;
    virtual void showQuickLookFor(const SectorItem& item) = 0;
    virtual void moveUpTo(FolderSystemItem* folder) = 0;
    virtual void goTo(const SectorItem& sector) = 0;

protected:
    DiagramContextMenuListener() = default;
};
