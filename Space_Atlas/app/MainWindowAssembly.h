#pragma once

#include "Space_Atlas/scanning/CSTreeController.h"

#include <QObject>

#include <memory>

class AppMainWindow;
class DiagramBackgroundView;
class DiagramScanCommands;
class FFoldersController;
class FlashingLabel;
class FilesDraggableView;
class MainContentContainer;
class MainMenuController;
class MainWindowFavorites;
class MainWindowItemCommands;
class ListProxyController;
class MainWindowListsDiagram;
class MainWindowRootListener;
class NoScannedVolumeViewController;
class PMProgressIndicator;
class PanelController;
class DoCollectionController;
class MainWindowCollectionDiagram;
class MainWindowCollectionFooter;
class MainWindowCollectionLists;
class PurgeableSpaceCleaner;
class PanelWidthConstraint;
class RadialController;
class RadialScanDiagram;
class RadialView;
class RecentsController;
class ResizePanelView;
class OutlineColumnsController;
class Scheduler;
class VCGProgressIndicator;
class VolumesTableController;
class VolumesTableView;
class WindowLiveResizeWatcher;
namespace platform {
class UserDefaults;
}

// The main window as its interface file would make it: the volume list on the left, the
// sunburst in the middle with the scan's progress bar and remaining time, spinner and
// counter above it, the resizable side panel on the right with the overview and the lists,
// the drop area over all of it, the menu bar at its top; and the controllers wired to one
// another and to the desktop. The program and the window's tests build it alike.
class MainWindowAssembly : public QObject {
public:
    static constexpr int volumeListWidth = 300;
    static constexpr int diagramMinimumSide = 400;
    static constexpr int resizeHandleWidth = 6;
    static constexpr int defaultWidth = 1280;
    static constexpr int defaultHeight = 800;
    // The volume list, the diagram and the handle fit in the room the side panel leaves
    // (the window's width minus 712), and the panel's smallest width fits beside them.
    static constexpr int minimumWidth = 712 + 311;
    static constexpr int minimumHeight = 600;

    explicit MainWindowAssembly(CSTreeController::Environment environment = {},
        platform::UserDefaults* defaults = nullptr, QObject* parent = nullptr);
    ~MainWindowAssembly() override;

    // The controllers' start-up, in the order the window loads them; the menu bar last.
    void awakeFromNib();

    AppMainWindow* window() const { return m_window.get(); }
    const std::shared_ptr<CSTreeController>& treeController() const { return m_treeController; }
    const std::shared_ptr<RadialController>& radialController() const { return m_radialController; }
    const std::shared_ptr<PanelController>& hintPanel() const { return m_hintPanel; }
    const std::shared_ptr<DoCollectionController>& collection() const { return m_collection; }
    const std::shared_ptr<PurgeableSpaceCleaner>& purgeableSpaceCleaner() const { return m_purgeableCleaner; }
    const std::shared_ptr<OutlineColumnsController>& columnBrowser() const { return m_columnBrowser; }
    // The menu bar's controller, made by awakeFromNib.
    MainMenuController* mainMenu() const { return m_mainMenu.get(); }
    // The scan commands the application delegate sends.
    std::shared_ptr<DiagramScanCommands> scanCommands() const { return m_scanCommands; }

    VolumesTableView* volumesTable() const { return m_volumesTable; }
    VolumesTableController* volumesController() const { return m_volumesController.get(); }
    RadialView* radialView() const { return m_radialView; }
    DiagramBackgroundView* diagramBackground() const { return m_diagramBackground; }
    WindowLiveResizeWatcher* liveResizeWatcher() const { return m_liveResizeWatcher; }
    NoScannedVolumeViewController* overview() const { return m_overview.get(); }
    // The active-list proxy of the lists below the diagram.
    const std::shared_ptr<ListProxyController>& listProxyController() const { return m_listProxy; }
    FilesDraggableView* dropView() const { return m_dropView; }
    MainContentContainer* contentContainer() const { return m_contentContainer; }
    ResizePanelView* resizeHandle() const { return m_resizeHandle; }
    QWidget* sidePanel() const { return m_sidePanel; }
    // The foot of the side panel: the collection's size and count, or the drop area, and its
    // main button and action chooser.
    const std::shared_ptr<MainWindowCollectionFooter>& collectionFooter() const { return m_collectionFooter; }
    PMProgressIndicator* dockProgress() const { return m_dockProgress; }
    QLabel* progressText() const { return m_progressText; }
    VCGProgressIndicator* spinner() const { return m_spinner; }
    QLabel* status() const { return m_status; }

private:
    void buildViews(Scheduler& scheduler);
    // The diagram's item commands and favourites, the rate manager's report of removals.
    void connectDesktop();

    platform::UserDefaults& m_defaults;
    Scheduler& m_scheduler;
    std::unique_ptr<AppMainWindow> m_window;
    FilesDraggableView* m_dropView = nullptr;
    MainContentContainer* m_contentContainer = nullptr;
    VolumesTableView* m_volumesTable = nullptr;
    QWidget* m_supportBtnsContainer = nullptr;
    DiagramBackgroundView* m_diagramBackground = nullptr;
    FlashingLabel* m_freeingUpLabel = nullptr;
    RadialView* m_radialView = nullptr;
    VCGProgressIndicator* m_spinner = nullptr;
    QLabel* m_status = nullptr;
    PMProgressIndicator* m_dockProgress = nullptr;
    QLabel* m_progressText = nullptr;
    ResizePanelView* m_resizeHandle = nullptr;
    QWidget* m_sidePanel = nullptr;
    // The overview's place in the side panel, above the collection's footer.
    QWidget* m_sidePanelContent = nullptr;
    std::shared_ptr<PanelWidthConstraint> m_sidePanelWidth;
    std::shared_ptr<NoScannedVolumeViewController> m_overview;
    std::shared_ptr<OutlineColumnsController> m_columnBrowser;
    std::shared_ptr<ListProxyController> m_listProxy;
    // The diagram's side of the column browser (and of the overview) and of the biggest files.
    std::shared_ptr<MainWindowListsDiagram> m_listsDiagram;
    std::shared_ptr<MainWindowListsDiagram> m_biggestListsDiagram;
    // The diagram's hint bubble over the window.
    std::shared_ptr<PanelController> m_hintPanel;
    // The collection of selected items and its bridges to the diagram and the lists.
    std::shared_ptr<DoCollectionController> m_collection;
    std::shared_ptr<MainWindowCollectionDiagram> m_collectionDiagram;
    std::shared_ptr<MainWindowCollectionLists> m_collectionLists;
    std::shared_ptr<MainWindowCollectionFooter> m_collectionFooter;
    WindowLiveResizeWatcher* m_liveResizeWatcher = nullptr;

    std::shared_ptr<FFoldersController> m_favourites;
    std::shared_ptr<RecentsController> m_recents;
    std::unique_ptr<VolumesTableController> m_volumesController;
    std::shared_ptr<RadialController> m_radialController;
    std::shared_ptr<RadialScanDiagram> m_scanDiagram;
    std::shared_ptr<MainWindowRootListener> m_rootListener;
    std::shared_ptr<PurgeableSpaceCleaner> m_purgeableCleaner;
    std::shared_ptr<CSTreeController> m_treeController;
    std::shared_ptr<DiagramScanCommands> m_scanCommands;
    std::shared_ptr<MainWindowItemCommands> m_itemCommands;
    std::shared_ptr<MainWindowFavorites> m_diagramFavorites;
    std::unique_ptr<MainMenuController> m_mainMenu;
};
