#pragma once

#include "Space_Atlas/diagram/RadialBackgroundFade.h"
#include "VLCocoaPackage/ResizePanelViewDelegate.h"

class RadialDiagramState;
class RadialHint;
class RadialPointerInput;
class RadialSelection;
class VolumeFolderProtocol;

// The diagram while a scan runs and while the window is resized: the scanning pulse on the
// overlay and the background picture faded out behind it, the rings following each progress
// step, and the hint and the selection layer hidden during a live resize (a window resize
// also pauses the pulse); both come back at the end.
class RadialScanDisplay : public ResizePanelViewDelegate {
public:
    RadialScanDisplay(
        RadialDiagramState& state, RadialSelection& selection, RadialHint& hint, RadialPointerInput& pointer);
    RadialScanDisplay(const RadialScanDisplay&) = delete;
    RadialScanDisplay& operator=(const RadialScanDisplay&) = delete;

    // The scanning pulse, started and stopped by the scan controller.
    void StartAnimation();
    void StopAnimation();
    bool isAnimating() const { return m_pulsing; }
    // Around a live resize or a full-screen change of the window, told by the scan
    // controller: the pulse stops and the background comes back, then both return as they
    // were when the root is still the one being scanned.
    void SuspendAnimation();
    void ResumeAnimation();
    // The shown root is being scanned, or no longer: pulse and background follow.
    void showRootScanning(bool scanning);
    void showPanelsForScanning(bool scanning) { m_background.showForScanning(scanning); }
    RadialBackgroundFade& background() { return m_background; }

    // Around any live resize (the window's, or the side panel's through its handle): the
    // hint and the selection layer are hidden until it ends.
    void hideSelectionDuringLiveResize();
    void showSelectionAfterLiveResize();
    bool isLiveResizing() const;
    void resizePanelViewWillResize(QWidget& handle) override;
    void resizePanelViewDidResize(QWidget& handle) override;

    // A progress step of the walk of `scanRoot`: when it is the shown root, its total grows,
    // the rings are counted and drawn again and the pointed sector and its hint follow.
    void UpdateRadialStructureDuringProcessByRoot(VolumeFolderProtocol* scanRoot);

private:
    void followPointerDuringScan();

    RadialDiagramState& m_state;
    RadialSelection& m_selection;
    RadialHint& m_hint;
    RadialPointerInput& m_pointer;
    RadialBackgroundFade m_background;
    bool m_pulsing = false;
};
