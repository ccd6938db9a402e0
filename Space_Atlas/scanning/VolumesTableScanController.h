#pragma once

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

class FolderSystemItem;
class TopLevelItem;
class VolumesTableController;

// What the volume list asks of the main window's scan controller (and, through it, of the
// diagram, the collection and the overview). The scan controller implements it; tests
// drive the list with a double.
class VolumesTableScanController {
public:
    virtual ~VolumesTableScanController() = default;

    // The start path of the walk in progress; none while no walk runs.
    virtual std::optional<QByteArray> getProcessingVol() const = 0;
    // Scans the list's selected path (VolumesTableController::getSelectedVolume).
    virtual void startAction() = 0;
    // Scans `path` (a row's path, the file system's bytes) whichever row the list shows selected.
    virtual void startWalkOfPath(const QByteArray& path) = 0;
    virtual void stopAction() = 0;
    // Re-reads the volumes' sizes and refills the list when they changed.
    virtual void simpleUpdateVolumesInfo(VolumesTableController& sender) = 0;
    // Asks for a folder and scans it.
    virtual void actionScanFolder() = 0;
    // The selected row changed, or the selected row was clicked again: show its last
    // result or its overview.
    virtual void didSelectionChange(const std::shared_ptr<TopLevelItem>& row) = 0;
    // The collection drops its items that lie in `root`, a tree being replaced.
    virtual void removeChildrenOfFolderItem(FolderSystemItem& root) = 0;
    // The overview's visible list becomes active (Tab in the list).
    virtual void makeOverviewActive() = 0;

    // The diagram's Finder and Quick Look commands for rows of the list.
    virtual void openFileItemsInFinder(const std::vector<std::shared_ptr<TopLevelItem>>& items) = 0;
    virtual void openQuickLookInFinder(const std::shared_ptr<TopLevelItem>& item) = 0;
    virtual void openItemInfoInFinder(const std::vector<std::shared_ptr<TopLevelItem>>& items) = 0;
    virtual void openQuickLookInFinderIfVisible(const std::shared_ptr<TopLevelItem>& item) = 0;
};
