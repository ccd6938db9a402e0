/*
 * Lets scanning code drive a RadialController through the ScanDiagram interface, without owning
 * the controller or needing its definition.
 */
#pragma once

#include "Space_Atlas/scanning/ScanDiagram.h"

#include <memory>

// A forward declaration is enough for a weak_ptr member; the full type is needed only where the
// calls are made.
class RadialController;

// The scan controller's calls handed to the sunburst diagram's controller.
class RadialScanDiagram : public ScanDiagram {
public:
    // An empty pointer is accepted: the calls then do nothing and rootItem gives null.
    explicit RadialScanDiagram(std::weak_ptr<RadialController> controller);

    VolumeFolderProtocol* rootItem() const override;
    void setRoot(std::shared_ptr<VolumeFolderProtocol> root, bool setAnyway, bool withRedraw) override;
    void applyRootForLists() override;
    void UpdateRadialStructureDuringProcessByRoot(VolumeFolderProtocol* scanRoot) override;
    void volumeWasRemoved(const QByteArray& path) override;
    void StartAnimation() override;
    void StopAnimation() override;
    void SuspendAnimation() override;
    void ResumeAnimation() override;
    void hideSelectionDuringLiveResize() override;
    void showSelectionAfterLiveResize() override;
    void updateRadialView() override;

private:
    // Weak, so this object does not prolong the controller's life.
    std::weak_ptr<RadialController> m_controller;
};
