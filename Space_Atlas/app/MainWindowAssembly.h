#pragma once

#include "Space_Atlas/scanning/CSTreeController.h"

#include <QObject>

#include <memory>

class AppMainWindow;
class DiagramScanCommands;
class FFoldersController;
class FilesDraggableView;
class MainContentContainer;
class MainWindowRootListener;
class PMProgressIndicator;
class PanelWidthConstraint;
class RadialController;
class RadialScanDiagram;
class RadialView;
class RecentsController;
class ResizePanelView;
class ScanOverviewPanel;
class VCGProgressIndicator;
class VolumesTableController;
class VolumesTableView;
namespace platform {
class UserDefaults;
}

// The main window as its interface file would make it: the volume list on the left, the
// sunburst in the middle with the scan spinner and counter above it, the resizable side
// panel on the right with the overview, the drop area over all of it; and the controllers
// wired to one another.
class MainWindowAssembly : public QObject {
    Q_OBJECT
public:
    static constexpr int volumeListWidth = 300;
    static constexpr int defaultWidth = 1280;
    static constexpr int defaultHeight = 800;

    explicit MainWindowAssembly(CSTreeController::Environment environment = {},
        platform::UserDefaults* defaults = nullptr, QObject* parent = nullptr);
    ~MainWindowAssembly() override;

    // The controllers' start-up, in the order the window loads them.
    void awakeFromNib();

    AppMainWindow* window() const { return m_window.get(); }
    const std::shared_ptr<CSTreeController>& treeController() const { return m_treeController; }
    const std::shared_ptr<RadialController>& radialController() const { return m_radialController; }
    // The scan commands the application delegate sends.
    std::shared_ptr<DiagramScanCommands> scanCommands() const { return m_scanCommands; }

    VolumesTableView* volumesTable() const { return m_volumesTable; }
    VolumesTableController* volumesController() const { return m_volumesController.get(); }
    RadialView* radialView() const { return m_radialView; }
    ScanOverviewPanel* overview() const { return m_overview.get(); }
    FilesDraggableView* dropView() const { return m_dropView; }
    MainContentContainer* contentContainer() const { return m_contentContainer; }
    ResizePanelView* resizeHandle() const { return m_resizeHandle; }
    QWidget* sidePanel() const { return m_sidePanel; }
    PMProgressIndicator* dockProgress() const { return m_dockProgress; }
    VCGProgressIndicator* spinner() const { return m_spinner; }

private:
    void buildViews();

    platform::UserDefaults& m_defaults;
    std::unique_ptr<AppMainWindow> m_window;
    FilesDraggableView* m_dropView = nullptr;
    MainContentContainer* m_contentContainer = nullptr;
    VolumesTableView* m_volumesTable = nullptr;
    QWidget* m_supportBtnsContainer = nullptr;
    RadialView* m_radialView = nullptr;
    VCGProgressIndicator* m_spinner = nullptr;
    QLabel* m_status = nullptr;
    PMProgressIndicator* m_dockProgress = nullptr;
    ResizePanelView* m_resizeHandle = nullptr;
    QWidget* m_sidePanel = nullptr;
    std::shared_ptr<PanelWidthConstraint> m_sidePanelWidth;
    std::shared_ptr<ScanOverviewPanel> m_overview;

    std::shared_ptr<FFoldersController> m_favourites;
    std::shared_ptr<RecentsController> m_recents;
    std::unique_ptr<VolumesTableController> m_volumesController;
    std::shared_ptr<RadialController> m_radialController;
    std::shared_ptr<RadialScanDiagram> m_scanDiagram;
    std::shared_ptr<MainWindowRootListener> m_rootListener;
    std::shared_ptr<CSTreeController> m_treeController;
    std::shared_ptr<DiagramScanCommands> m_scanCommands;
};
