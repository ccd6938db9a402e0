#pragma once

#include <QPointer>

#include <memory>

class AppMainWindow;
class DiagramBackgroundView;
class FilesDraggableView;
class FlashingLabel;
class MainContentContainer;
class PMProgressIndicator;
class PanelWidthConstraint;
class QLabel;
class QWidget;
class RadialView;
class ResizePanelView;
class VCGProgressIndicator;
class VolumesTableView;
namespace platform {
class UserDefaults;
}

// The main window's views as its interface file lays them out: the volume list on the left,
// the sunburst in the middle with the scan's progress bar and remaining time, spinner and
// counter above it, the resizable side panel on the right, and the drop area over all of it.
// The window owns the views; this owns the window.
class MainWindowViews {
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

    explicit MainWindowViews(platform::UserDefaults& defaults);
    ~MainWindowViews();
    MainWindowViews(const MainWindowViews&) = delete;
    MainWindowViews& operator=(const MainWindowViews&) = delete;

    AppMainWindow* window() const { return m_window.get(); }
    FilesDraggableView* dropView() const { return m_dropView; }
    MainContentContainer* contentContainer() const { return m_contentContainer; }
    VolumesTableView* volumesTable() const { return m_volumesTable; }
    // Under the volume list: the extra tools' buttons.
    QWidget* supportBtnsContainer() const { return m_supportBtnsContainer; }
    DiagramBackgroundView* diagramBackground() const { return m_diagramBackground; }
    // The status of a running collection command or freeing of purgeable space.
    FlashingLabel* freeingUpLabel() const { return m_freeingUpLabel; }
    RadialView* radialView() const { return m_radialView; }
    VCGProgressIndicator* spinner() const { return m_spinner; }
    QLabel* status() const { return m_status; }
    PMProgressIndicator* dockProgress() const { return m_dockProgress; }
    QLabel* progressText() const { return m_progressText; }
    ResizePanelView* resizeHandle() const { return m_resizeHandle; }
    QWidget* sidePanel() const { return m_sidePanel; }
    // The overview's place in the side panel, above the collection's footer.
    QWidget* sidePanelContent() const { return m_sidePanelContent; }
    const std::shared_ptr<PanelWidthConstraint>& sidePanelWidth() const { return m_sidePanelWidth; }

private:
    QWidget* buildVolumeColumn();
    QWidget* buildDiagramColumn();
    QWidget* buildScanLine();

    platform::UserDefaults& m_defaults;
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
    QWidget* m_sidePanelContent = nullptr;
    std::shared_ptr<PanelWidthConstraint> m_sidePanelWidth;
};
