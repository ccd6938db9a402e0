#pragma once

#include "Space_Atlas/scanning/CSTreeController.h"

#include <memory>

class DiagramScanCommands;
class FFoldersController;
class MainWindowViews;
class NoScannedVolumeViewController;
class RadialController;
class RadialScanDiagram;
class RecentsController;
class Scheduler;
class SegmentController;
class VolumesTableController;
class WindowLiveResizeWatcher;
namespace platform {
class UserDefaults;
}

// The volume list and the scan controller: the favourite and recent folders, the list's
// controller and menu, the scan controller wired to the diagram, the overview and the scan
// line, the scan commands the application sends, and the window's live resizes.
class ScanningAssembly {
public:
    ScanningAssembly(CSTreeController::Environment environment, platform::UserDefaults& defaults,
        const MainWindowViews& views, const std::shared_ptr<RadialController>& diagram,
        SegmentController* segments);
    ~ScanningAssembly();
    ScanningAssembly(const ScanningAssembly&) = delete;
    ScanningAssembly& operator=(const ScanningAssembly&) = delete;

    // The scan controller's outlets and start-up; then the list's menu and the window's live
    // resizes.
    void awakeFromNib(const MainWindowViews& views, Scheduler& scheduler,
        const std::shared_ptr<NoScannedVolumeViewController>& overview);

    const std::shared_ptr<CSTreeController>& treeController() const { return m_treeController; }
    VolumesTableController* volumesController() const { return m_volumesController.get(); }
    // The scan commands the application delegate sends.
    const std::shared_ptr<DiagramScanCommands>& scanCommands() const { return m_scanCommands; }
    WindowLiveResizeWatcher* liveResizeWatcher() const { return m_liveResizeWatcher; }

private:
    std::shared_ptr<FFoldersController> m_favourites;
    std::shared_ptr<RecentsController> m_recents;
    std::unique_ptr<VolumesTableController> m_volumesController;
    std::shared_ptr<RadialScanDiagram> m_scanDiagram;
    std::shared_ptr<CSTreeController> m_treeController;
    std::shared_ptr<DiagramScanCommands> m_scanCommands;
    WindowLiveResizeWatcher* m_liveResizeWatcher = nullptr;
};
