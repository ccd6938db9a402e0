#pragma once

#include <QString>

#include <memory>

class VolumeFolderProtocol;

// What the scan controller asks of the sunburst diagram's controller: its root, the scanning
// pulse, the growth during a walk and the hand-over of a finished result to the lists.
class ScanDiagram {
public:
    virtual ~ScanDiagram() = default;

    // A tree folder, a volume-list row never scanned, or null.
    virtual VolumeFolderProtocol* rootItem() const = 0;
    virtual void setRoot(std::shared_ptr<VolumeFolderProtocol> root, bool setAnyway, bool withRedraw) = 0;
    // The lists below the diagram follow its root.
    virtual void applyRootForLists() = 0;
    // A progress step of the walk of `scanRoot`: the diagram grows when it shows that root.
    virtual void UpdateRadialStructureDuringProcessByRoot(VolumeFolderProtocol* scanRoot) = 0;
    // Drops the root when it lies on the volume unmounted at `path`.
    virtual void volumeWasRemoved(const QByteArray& path) = 0;
    virtual void StartAnimation() = 0;
    virtual void StopAnimation() = 0;
    // Around window resizes and full-screen changes.
    virtual void SuspendAnimation() = 0;
    virtual void ResumeAnimation() = 0;
    virtual void hideSelectionDuringLiveResize() = 0;
    virtual void showSelectionAfterLiveResize() = 0;
    // A redraw.
    virtual void updateRadialView() = 0;
};
