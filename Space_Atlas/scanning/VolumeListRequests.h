#pragma once

#include "Space_Atlas/scanning/VolumesTableScanController.h"

class CSTreeController;

// What the volume list asks of the scan controller, answered here: scans go to the
// controller, sizes to the volume list refresh, a dropped tree to the collection, and the
// rows are revealed in the file manager, previewed or shown with their properties.
class VolumeListRequests : public VolumesTableScanController {
public:
    explicit VolumeListRequests(CSTreeController& controller);
    VolumeListRequests(const VolumeListRequests&) = delete;
    VolumeListRequests& operator=(const VolumeListRequests&) = delete;

    std::optional<QByteArray> getProcessingVol() const override;
    void startAction() override;
    void startWalkOfPath(const QByteArray& path) override;
    void stopAction() override;
    void simpleUpdateVolumesInfo(VolumesTableController& sender) override;
    void actionScanFolder() override;
    void didSelectionChange(const std::shared_ptr<TopLevelItem>& row) override;
    void removeChildrenOfFolderItem(FolderSystemItem& root) override;
    void makeOverviewActive() override;
    void openFileItemsInFinder(const std::vector<std::shared_ptr<TopLevelItem>>& items) override;
    void openQuickLookInFinder(const std::shared_ptr<TopLevelItem>& item) override;
    void openItemInfoInFinder(const std::vector<std::shared_ptr<TopLevelItem>>& items) override;
    void openQuickLookInFinderIfVisible(const std::shared_ptr<TopLevelItem>& item) override;

    // The selected row's commands of the volume list's menu.
    void revealVolumeInFinder();
    void getVolumeInformation();
    void openQuickLook();

private:
    CSTreeController& m_controller;
};
