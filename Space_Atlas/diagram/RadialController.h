#pragma once

#include "Space_Atlas/diagram/AnimController.h"
#include "Space_Atlas/diagram/DiagramMenuCommand.h"
#include "Space_Atlas/diagram/RadialAnimations.h"
#include "Space_Atlas/diagram/RadialCollecting.h"
#include "Space_Atlas/diagram/RadialCommands.h"
#include "Space_Atlas/diagram/RadialContextMenu.h"
#include "Space_Atlas/diagram/RadialDiagramState.h"
#include "Space_Atlas/diagram/RadialDrillAnimator.h"
#include "Space_Atlas/diagram/RadialFileUpdates.h"
#include "Space_Atlas/diagram/RadialFreeSpaceToggle.h"
#include "Space_Atlas/diagram/RadialHint.h"
#include "Space_Atlas/diagram/RadialLayout.h"
#include "Space_Atlas/diagram/RadialPainter.h"
#include "Space_Atlas/diagram/RadialPointerInput.h"
#include "Space_Atlas/diagram/RadialScanDisplay.h"
#include "Space_Atlas/diagram/RadialScene.h"
#include "Space_Atlas/diagram/RadialSelection.h"
#include "Space_Atlas/diagram/SectorItem.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QObject>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <memory>

class AnimView;
class AppMainWindowListener;
class DiagramCollection;
class DiagramCollectionActions;
class DiagramFavorites;
class DiagramHintPanel;
class DiagramItemCommands;
class DiagramRootListener;
class DiagramTreeController;
class FlashingLabel;
class FolderSystemItem;
class QAction;
class QImage;
class QPainter;
class QUrl;
class PurgeableSpaceCleaner;
class RadialView;
class ResizePanelViewDelegate;
class Scheduler;
class VolumeFolderProtocol;

// The controller of the sunburst diagram, and the one place the window's other parts talk
// to. It owns the diagram's shared state (RadialDiagramState: the scene with the root, the
// view, the scan controller and the root listener) and its parts, each given the peers it
// uses when it is made and holding its own state:
// - RadialSelection: the pointed and the selected sectors, mirrored from the lists;
// - RadialCollecting: which items may be collected or take a file command;
// - RadialHint: the hint bubble and the focus sound;
// - RadialPointerInput: the view's pointer events and the window's keys;
// - RadialDrillAnimator, RadialFreeSpaceToggle, RadialFileUpdates: the one-second drill,
//   free-space and cut animations, which run one at a time (RadialAnimations);
// - RadialScanDisplay: the scanning pulse, the progress steps and live resizes;
// - RadialCommands and RadialContextMenu: copying, dragging out, the main menu's and the
//   context menu's commands.
// It joins the parts where the root changes, and offers the operations the window needs.
//
// Main thread only. A scan's totals change on the main thread too, between frames, so a
// frame never reads a half-updated total.
class RadialController : public QObject, public std::enable_shared_from_this<RadialController> {

public:
    // The list a selection comes from.
    using ListSource = RadialSelection::ListSource;

    // `clock` (seconds) paces the ring growth during a volume scan; the steady clock by default.
    explicit RadialController(AnimController::Clock clock = {}, QObject* parent = nullptr);
    ~RadialController() override;

    // A tree folder as a diagram root, sharing ownership of its tree.
    static std::shared_ptr<VolumeFolderProtocol> makeRoot(FolderSystemItem* folder);

    // Wiring by the main window; collaborators are held weakly and are none when not wired
    // or gone.
    void setTreeController(std::weak_ptr<DiagramTreeController> treeController);
    void setRootListener(std::weak_ptr<DiagramRootListener> listener);
    // The collection's commands and the favourite folders, for the context menu and the
    // main menu; the purgeable-space cleaner for the context menu, which also tells this
    // controller about its recoveries.
    void setCollectionActions(std::weak_ptr<DiagramCollectionActions> actions);
    void setFavorites(std::weak_ptr<DiagramFavorites> favorites);
    void setPurgeableSpaceCleaner(std::weak_ptr<PurgeableSpaceCleaner> cleaner);
    // The collection the pointed sector and the list's selection are collected into.
    void setCollection(std::weak_ptr<DiagramCollection> collection);
    std::shared_ptr<DiagramCollection> collection() const;
    // Reveal, preview and information of the modified clicks and the menus.
    void setItemCommands(std::weak_ptr<DiagramItemCommands> commands);
    void setHintPanel(std::weak_ptr<DiagramHintPanel> panel);
    // The picture behind the diagram, faded out while the shown root is scanned.
    void setBackgroundPanel(QWidget* panel);
    // The status label over the diagram while a collection command or a freeing of
    // purgeable space runs.
    void setFreeingUpPurgeableSpaceLabel(FlashingLabel* label);
    // Runs the retries of a list highlight; the main queue by default.
    void setSelectionScheduler(Scheduler* scheduler);
    // The segment of the lower pane (0 column browser, 1 biggest files): only the visible
    // list's selection is mirrored.
    void setVisibleSegment(std::function<int()> segment);
    // Return in the main window collects the visible list's selection.
    std::shared_ptr<AppMainWindowListener> windowKeyListener();
    // A live resize of the side panel hides the hint and the selection layer.
    std::shared_ptr<ResizePanelViewDelegate> panelResizeDelegate();
    // Takes the view's bounds as geometry; the view reports its later sizes (viewFrameChanged).
    void setView(RadialView* view);
    RadialView* view() const;
    // The view's overlay with the focus, the selection and the scanning pulse.
    AnimView* animView() const;
    void viewFrameChanged();

    // The scene: the root, the geometry and the laid-out sectors.
    RadialScene& scene() { return m_state.scene(); }
    const RadialScene& scene() const { return m_state.scene(); }

    // Root. A new root is told to the root listener before and after; the diagram's parts
    // take its sizes and let go of the old root's sectors.
    void setRoot(std::shared_ptr<VolumeFolderProtocol> root, bool setAnyway, bool withRedraw);
    void setRoot(std::shared_ptr<VolumeFolderProtocol> root);
    VolumeFolderProtocol* rootItem() const { return m_state.rootItem(); }
    void ReinitRootParams();
    void applyRootForLists();
    void volumeWasRemoved(const QByteArray& path);
    // The scan controller's state, as the diagram asks it.
    bool isSelectedScanningRoot() const;
    bool isProcessingVolume() const;
    ItemRef getItemByFilePath(const QByteArray& path) const;
    // From the overview: an ancestor in the path control drills out to it; a root not
    // scanned yet is scanned.
    void onPathComponentPressedWithUrl(const QUrl& url);
    void rightPanelStartScanSelectedItem();

    // The lists: their selection and the row they point at show in the diagram.
    void selectItems(const std::vector<ItemRef>& items, ListSource from);
    void setHiliteOnRadial(const ItemRef& item);
    void hideHint();
    // The path of an object of the diagram: the markers stand for the root; an item for
    // unscanned, inaccessible or purgeable space gives its parent's path.
    QByteArray getFullPathForObject(const SectorItem& sector) const;
    // The main menu's diagram commands.
    bool validateMenuCommand(DiagramMenuCommand command, QAction* item);
    void performMenuCommand(DiagramMenuCommand command);

    // The scan: the pulse, the progress steps and live resizes (see RadialScanDisplay).
    void StartAnimation();
    void StopAnimation();
    void SuspendAnimation();
    void ResumeAnimation();
    void hideSelectionDuringLiveResize();
    void showSelectionAfterLiveResize();
    void UpdateRadialStructureDuringProcessByRoot(VolumeFolderProtocol* scanRoot);

    // File operations (see RadialFileUpdates).
    bool updateAllAfterRemovingFiles(const QByteArrayList& paths);
    bool updateAllAfterCreatingFiles(const std::vector<CopiedFileItem>& items, const QUrl& folder);
    void startCutAnimation();
    void doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState state);

    // Drawing: the whole diagram with `painter`, or into `image` (the view's cached picture,
    // its rings painted on several threads).
    void DrawRadialStructure(QPainter& painter);
    void DrawRadialStructure(QImage& image);
    // The overlay's selection layer: the pointed and the selected sectors.
    void drawSelectionLayer(QPainter& painter) const;
    // During a drill the outer diagram is drawn with this opacity under the moving subtree.
    bool isDrillAnimating() const;
    double drillOuterAlpha() const;
    void drawDrillAnimation(QPainter& painter);
    // The sectors as drawn now, laid out first when the tree or the geometry changed.
    const RadialLayout& layout();
    RadialRootLook rootLook() const;
    // The sector under a point of the view.
    SectorItem getItemByPoint(QPointF point);
    // The tree or the root changed: lay out again and repaint the view.
    void setNeedsDisplayRadialViewandSelection();
    // Redraws the selection layer, whole or only `rect` (view coordinates); nothing while a
    // live resize keeps it hidden.
    void updateSelection();
    void updateSelection(const QRectF& rect);

    // The view's pointer, in its coordinates (see RadialPointerInput).
    void pointerPressed(QPointF point);
    void pointerMoved(QPointF point);
    void pointerDragged(QPointF point);
    // A click; true, with the area of the overlay to redraw in `changed`, when the focus
    // moved because a drill-out set the new root under the pointer.
    bool pointerClicked(QPointF point, Qt::KeyboardModifiers modifiers, QRectF& changed);
    void pointerExited();
    void draggingChanged(bool dragging);
    // The context menu at `global` for the sector under `point`.
    void showContextMenu(QPointF point, QPoint global);

    // The drill, cut and free-space animations run one at a time.
    bool isRDAnimating() const;
    // Ends a running drill and drops a running free-space animation.
    void releaseRDAnimation();
    // Drill into folder F, clicked on ring k at start fraction s.
    void startDrillInAnimation(FolderSystemItem* folder, int subLevel, double skAngle);
    // Drill into a child of the root from ring 1.
    void startDrillInAnimation(FolderSystemItem* folder);
    // Drill out to an ancestor; at once, without animation, when it is none of the root's.
    void startDrillOutAnimation(FolderSystemItem* target);

private:
    // The tests reach the parts directly.
    friend struct RadialControllerParts;

    // The root is replaced: a drill cut short ends first, a free space still opening or
    // closing belongs to the root that goes.
    void rootWillChange(bool cutShort);
    // The parts take the new root.
    void rootTaken(bool scanningRoot);

    RadialDiagramState m_state;
    RadialHint m_hint { m_state };
    RadialSelection m_selection { m_state, m_hint };
    RadialCollecting m_collecting { m_selection };
    RadialAnimations m_animations { m_state, m_drillAnimator, m_freeSpace, m_fileUpdates };
    RadialCommands m_commands { m_state, m_selection, m_collecting, m_pointer, m_animations };
    RadialPointerInput m_pointer { m_state, m_selection, m_hint, m_collecting, m_commands, m_animations };
    RadialScanDisplay m_scanDisplay { m_state, m_selection, m_hint, m_pointer };
    RadialFileUpdates m_fileUpdates { m_state, m_selection, m_pointer, m_commands, m_animations };
    RadialContextMenu m_contextMenu { m_state, m_selection, m_pointer, m_collecting, m_commands,
        m_fileUpdates, m_animations };
    RadialFreeSpaceToggle m_freeSpace { m_state, m_selection, m_hint, m_pointer, m_animations };
    // Destroyed first: a running drill's animation goes before the fields its frames read.
    RadialDrillAnimator m_drillAnimator { m_state, m_selection };
};
