#pragma once

#include "Space_Atlas/scan/PurgeableSpaceGetOperation.h"

#include <memory>

class AppMainWindow;
class CSTreeController;
class DoCollectionController;
class MainWindowFavorites;
class MainWindowItemCommands;
class MainWindowRootListener;
class MainWindowViews;
class NoScannedVolumeViewController;
class PanelController;
class PurgeableSpaceCleaner;
class RadialController;
class Scheduler;
namespace platform {
class UserDefaults;
}

// The sunburst's controller and what it reaches outside the diagram: the hint bubble over the
// window, the cleaner of purgeable space, the browsing state it records, the desktop's item
// commands and the favourites.
class DiagramAssembly {
public:
    DiagramAssembly(Scheduler& scheduler, PurgeableSpaceEstimate purgeableEstimate, AppMainWindow* window);
    ~DiagramAssembly();
    DiagramAssembly(const DiagramAssembly&) = delete;
    DiagramAssembly& operator=(const DiagramAssembly&) = delete;

    // The diagram in its view, asking the scan controller, with the side panel's handle.
    void awakeFromNib(const MainWindowViews& views, CSTreeController& tree, platform::UserDefaults& defaults);
    // The hint bubble beside the pointed sector, the status label, the visible list.
    void showHints(const MainWindowViews& views, const NoScannedVolumeViewController& overview);
    // The browsing state the diagram records is the scan controller's store.
    void connectRootListener(CSTreeController& tree,
        const std::shared_ptr<NoScannedVolumeViewController>& overview,
        const std::shared_ptr<DoCollectionController>& collection);
    // The diagram's item commands and favourites.
    void connectDesktop(const std::shared_ptr<CSTreeController>& tree);

    const std::shared_ptr<RadialController>& radialController() const { return m_radialController; }
    const std::shared_ptr<PanelController>& hintPanel() const { return m_hintPanel; }
    const std::shared_ptr<PurgeableSpaceCleaner>& purgeableSpaceCleaner() const { return m_purgeableCleaner; }

private:
    Scheduler& m_scheduler;
    std::shared_ptr<RadialController> m_radialController;
    std::shared_ptr<PurgeableSpaceCleaner> m_purgeableCleaner;
    std::shared_ptr<MainWindowRootListener> m_rootListener;
    std::shared_ptr<MainWindowItemCommands> m_itemCommands;
    std::shared_ptr<MainWindowFavorites> m_diagramFavorites;
    // The diagram's hint bubble over the window.
    std::shared_ptr<PanelController> m_hintPanel;
};
