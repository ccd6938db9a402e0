#pragma once

#include "Space_Atlas/diagram/AnimController.h"
#include "Space_Atlas/diagram/AppMainWindowListener.h"
#include "Space_Atlas/diagram/DiagramContextMenuListener.h"
#include "Space_Atlas/diagram/RDAnimation.h"
#include "Space_Atlas/diagram/RadialCentreImage.h"
#include "Space_Atlas/diagram/RadialColors.h"
#include "Space_Atlas/diagram/RadialCommands.h"
#include "Space_Atlas/diagram/RadialDrillAnimator.h"
#include "Space_Atlas/diagram/RadialFocusPainter.h"
#include "Space_Atlas/diagram/RadialGeometry.h"
#include "Space_Atlas/diagram/RadialLayout.h"
#include "Space_Atlas/diagram/RadialPointerInput.h"
#include "Space_Atlas/diagram/SectorItem.h"
#include "Space_Atlas/scan/CollectionAction.h"
#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/DoCollectionCurrentOperationState.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/PurgeableSpaceCleanerListener.h"
#include "VLCocoaPackage/ResizePanelViewDelegate.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class AnimView;
class DiagramCollection;
class DiagramCollectionActions;
class DiagramContextMenuController;
class DiagramFavorites;
class DiagramHintPanel;
class DiagramItemCommands;
class DiagramRootListener;
class DiagramTreeController;
class FlashingLabel;
class FolderSystemItem;
class QImage;
class QKeyEvent;
class QPainter;
class QPropertyAnimation;
class QUrl;
class PurgeableSpaceCleaner;
class QWidget;
class RecoveryResultObject;
class RadialView;
class Scheduler;
class VolumeFolderProtocol;

// The controller of the sunburst diagram: the root whose contents are drawn, the size one
// full turn stands for, the centre and radius of the rings, the ring count, the rotation,
// the pointed and selected sectors and the colour tables. It lays the root's tree out once
// per change (root, tree, size, progress step) and paints from that layout; hit testing
// searches the same layout.
//
// The overlay (focus, selection, scanning pulse) is painted by the view's AnimView through
// DrawFocusItem and DrawSelectedItem; the drill animations (RadialDrillAnimator) move the
// subtree of a folder between two diagrams in one second; hit testing finds the sector under
// a point, and pointer input (RadialPointerInput) turns the view's events into focus, sounds,
// drills and rotation. Their operations keep their names here and forward to those two. The
// hint panel, selection from the lists, drag-out, updates after file operations, the context
// menu and the commands are further operations of this class; the places where they join are
// marked "Joins here:".
//
// While the window or the side panel is being resized the hint and the selection layer are
// hidden, and a window resize also pauses the scanning pulse; both come back at the end.
//
// Main thread only. A scan's totals change on the main thread too, between frames, so a
// frame never reads a half-updated total.
class RadialController : public QObject,
                         public AppMainWindowListener,
                         public ResizePanelViewDelegate,
                         public DiagramContextMenuListener,
                         public PurgeableSpaceCleanerListener,
                         public std::enable_shared_from_this<RadialController> {

public:
    // `clock` (seconds) paces the ring growth during a volume scan; the steady clock by default.
    explicit RadialController(AnimController::Clock clock = {}, QObject* parent = nullptr);
    ~RadialController() override;

    // A tree folder as a diagram root, sharing ownership of its tree.
    static std::shared_ptr<VolumeFolderProtocol> makeRoot(FolderSystemItem* folder);

    // Wiring by the main window.
    void setTreeController(std::weak_ptr<DiagramTreeController> treeController);
    void setRootListener(std::weak_ptr<DiagramRootListener> listener);
    void setHintPanel(std::weak_ptr<DiagramHintPanel> hintPanel);
    void setCollection(std::weak_ptr<DiagramCollection> collection);
    void setItemCommands(std::weak_ptr<DiagramItemCommands> commands);
    // The collection's commands and the favourite folders, for the context menu and the
    // main menu; the purgeable-space cleaner for the context menu, which also tells this
    // controller about its recoveries.
    void setCollectionActions(std::weak_ptr<DiagramCollectionActions> actions);
    void setFavorites(std::weak_ptr<DiagramFavorites> favorites);
    void setPurgeableSpaceCleaner(std::weak_ptr<PurgeableSpaceCleaner> cleaner);
    // The status label over the diagram that flashes while a collection command or a
    // freeing of purgeable space runs.
    void setFreeingUpPurgeableSpaceLabel(FlashingLabel* label);
    FlashingLabel* freeingUpPurgeableSpaceLabel() const;
    // Whether pointing at a new sector plays a sound; the "PlaySound" setting by default.
    void setPlaySoundSetting(std::function<bool()> playSound);
    // The "ShowHint" and "AllowRemovingHiddenFiles" settings; the settings store by default.
    void setHintAndHiddenSettings(std::function<bool()> showHint, std::function<bool()> allowRemovingHidden);
    // The segment of the lower pane (0 column browser, 1 biggest files): only the visible
    // list's selection is mirrored. Every list is heard while none is set.
    void setVisibleSegment(std::function<int()> segment);
    // Runs the retries of a list highlight; the main queue by default.
    void setScheduler(Scheduler* scheduler);
    // Takes the view's bounds as geometry; the view reports its later sizes (viewFrameChanged).
    void setView(RadialView* view);
    RadialView* view() const;
    // The view's overlay with the focus, the selection and the scanning pulse.
    AnimView* animView() const;
    // The background picture, faded out while the root is being scanned.
    void setBackgroundPanel(QWidget* panel);
    QWidget* backgroundPanel() const;

    // Geometry.
    void viewFrameChanged();
    void initRadialParameters(const QRectF& rect);
    void initCountOfSublevels();

    // Root.
    void setRoot(std::shared_ptr<VolumeFolderProtocol> root, bool setAnyway, bool withRedraw);
    void setRoot(std::shared_ptr<VolumeFolderProtocol> root);
    VolumeFolderProtocol* rootItem() const { return m_pRoot.get(); }
    const std::shared_ptr<VolumeFolderProtocol>& rootPointer() const { return m_pRoot; }
    void ReinitRootParams();
    void applyRootForLists();
    void volumeWasRemoved(const QString& path);
    void UpdateRadialStructureDuringProcessByRoot(VolumeFolderProtocol* scanRoot);
    bool isSelectedScanningRoot() const;
    bool isProcessingVolume() const;
    QString getProcessingVol() const;
    std::int64_t getUnscannedScanningVolumeSize() const;
    ItemRef getItemByFilePath(const QByteArray& path) const;

    // From the overview.
    void onPathComponentPressedWithUrl(const QUrl& url);
    void rightPanelStartScanSelectedItem();

    // The scanning pulse, started and stopped by the scan controller.
    void StartAnimation();
    void StopAnimation();
    void showPanelsForScanning(bool scanning);
    // The background picture's alpha as last set (animations run towards it).
    double backgroundPanelAlpha() const { return m_bgPanelAlpha; }

    // Around a live resize or a full-screen change of the window, told by the scan
    // controller: the pulse stops and the background comes back, then both return as they
    // were when the root is still the one being scanned.
    void SuspendAnimation();
    void ResumeAnimation();
    // Around any live resize (the window's, or the side panel's through its handle): the
    // hint and the selection layer are hidden until it ends.
    void hideSelectionDuringLiveResize();
    void showSelectionAfterLiveResize();
    bool isLiveResizing() const { return m_isLiveResizing; }
    void resizePanelViewWillResize(QWidget& handle) override;
    void resizePanelViewDidResize(QWidget& handle) override;

    // Sizes and visible rings.
    bool CanDrawItem(const FileSystemItem& item, int k) const;
    int getMaxVisibleSublevelByMaxSizes(const std::int64_t* maxSizes) const;
    int getMaxVisibleSublevelOfItem(const FileSystemItem& item, int k) const;
    std::int64_t getPrevSizesOfItem(const FileSystemItem& item, const VolumeFolderProtocol* top) const;

    // Drawing: the whole diagram with `painter`, or into `image` (the view's cached picture,
    // its rings painted on several threads).
    void DrawRadialSructure(QPainter& painter);
    void DrawRadialSructure(QImage& image);
    // The sectors as drawn now, laid out first when the tree or the geometry changed.
    const RadialLayout& layout();
    // The area the diagram can draw into: the outer circle with room for its outlines.
    QRectF diagramBounds() const;
    // The tree or the root changed: lay out again and repaint the view.
    void setNeedsDisplayRadialViewandSelection();
    // Redraws the selection layer, whole or only `rect` (view coordinates); nothing while a
    // live resize keeps it hidden.
    void updateSelection();
    void updateSelection(const QRectF& rect);

    // The pointed and the selected sectors.
    SectorItem& pointedSector() { return m_pCurPointedSector; }
    const std::vector<std::shared_ptr<SectorItem>>& selectedSectors() const { return m_pSelectedSectors; }
    void cleanSector();
    void cleanSelectedItems();

    // Selection from the lists. The list a selection comes from.
    enum class ListSource { ColumnBrowser, BiggestFiles };
    // Fills `sector` for the item: its own start fraction, on its ring or, when that is not
    // drawn, on the deepest ring where its branch is; true when it has a place here.
    bool fillSectorItem(SectorItem& sector, const ItemRef& item) const;
    // The rows selected in the visible list become the selected sectors.
    void selectItems(const std::vector<ItemRef>& items, ListSource from);
    // The row under the pointer in a list becomes the pointed sector, with its hint at the
    // sector's right edge; a row without place is tried again every half second.
    void setHiliteOnRadial(const ItemRef& item);
    const ItemRef& highlightedFileSystemItem() const { return m_highlightedItem; }
    void recacSelItemsParameters();

    // Collecting from the diagram.
    bool canObjectBeCollected(const FileSystemItem* item) const;
    std::vector<ItemRef> itemsToChangeSelection() const;
    static bool isAllItemsSelectedInArray(const std::vector<ItemRef>& items);
    void moveToCollection();
    void selectDeselectCurrentPointedSector();
    bool canSelectedBeCollected() const;
    // Which items a file command may take (action: 0 to the Trash, 1 move, 2 copy).
    bool canPerformCollectionAction(CollectionAction action, const FileSystemItem* item) const;
    bool isItemRemovable(const FileSystemItem* item) const
    {
        return canPerformCollectionAction(CollectionAction::remove, item);
    }
    bool areSelectedFilesCanPerformAction(CollectionAction action) const;
    bool areSelectedFilesRemovable() const { return areSelectedFilesCanPerformAction(CollectionAction::remove); }
    // The pointed item, then the selected ones, each once, that may take the action.
    std::vector<ItemRef> getSelectedItemsForAction(CollectionAction action) const;
    std::vector<ItemRef> getSelectedRemovableItems() const
    {
        return getSelectedItemsForAction(CollectionAction::remove);
    }

    // Overlay: the pointed sector and the selected sectors, painted on the selection layer.
    // Each answers whether it drew something.
    bool DrawFocusItem(QPainter& painter);
    bool DrawSelectedItem(QPainter& painter);
    // The overlay area to repaint for a changed sector area: room for the frames' glow.
    static QRectF overlayRect(const QRectF& sectorArea);

    // Drill animations and the one-second animation behind them (RadialDrillAnimator). The
    // drill, cut and free-space animations run one at a time; clicks wait while any runs.
    bool isRDAnimating() const;
    // Ends a running drill and drops a running free-space animation.
    void releaseRDAnimation();
    // Drill into folder F, clicked on ring k at start fraction s.
    void startDrillInAnimation(FolderSystemItem* folder, int subLevel, double skAngle)
    {
        m_freeSectorAnimation.reset();
        m_drillAnimator.startDrillInAnimation(folder, subLevel, skAngle);
    }
    // Drill into a child of the root from ring 1.
    void startDrillInAnumation(FolderSystemItem* folder);
    // Drill out to an ancestor; at once, without animation, when it is none of the root's.
    void startDrillOutAnimation(FolderSystemItem* target)
    {
        m_freeSectorAnimation.reset();
        m_drillAnimator.startDrillOutAnimation(target);
    }
    void updateDrillAnimationValue(double value) { m_drillAnimator.updateDrillAnimationValue(value); }
    void stopDrillAnimation() { m_drillAnimator.stopDrillAnimation(); }
    const RadialDrillState& drillState() const { return m_drillAnimator.state(); }
    RDAnimation* rdAnimation() const { return m_drillAnimator.rdAnimation(); }
    // The moving part of a drill frame; the outer diagram is drawn below it with this opacity.
    void drawDrillAnimation(QPainter& painter) { m_drillAnimator.drawDrillAnimation(painter); }
    double drillOuterAlpha() const { return m_drillAnimator.drillOuterAlpha(); }

    // Hit testing and sector positions.
    SectorItem getItemByPoint(QPointF point);
    SectorItem getItemBySublevel(int k, double f);
    double angleForItem(const FileSystemItem& item) const;
    QRectF getBoundsOfItem(const SectorItem& sector) const;
    // The point at the right edge of the item's sector (the hint's anchor); none outside the
    // root's subtree.
    std::optional<QPointF> getRightPointerOfItemSector(const FileSystemItem* item) const;

    // Pointer, called by the view with points in its coordinates (RadialPointerInput).
    bool LMouseDown(QPointF point)
    {
        m_pointerOverDiagram = true;
        return m_pointer.LMouseDown(point);
    }
    bool LMouseDragged(QPointF point) { return m_pointer.LMouseDragged(point); }
    // True only when a drill-out was started.
    bool LMouseClick(QPointF point, Qt::KeyboardModifiers modifiers)
    {
        return m_pointer.LMouseClick(point, modifiers);
    }
    void operateMouseMoveFromRadialView(QPointF point)
    {
        m_pointerOverDiagram = true;
        m_pointer.operateMouseMoveFromRadialView(point);
    }
    void mouseExited()
    {
        m_pointerOverDiagram = false;
        m_pointer.mouseExited();
    }
    // The pointer is over the diagram view: only then does the pointed sector count for
    // the main menu's commands.
    bool isPointerOverDiagram() const { return m_pointerOverDiagram; }
    void hidePanel() { m_pointer.hidePanel(); }
    void didChangeDraggingState(bool dragging) { m_pointer.didChangeDraggingState(dragging); }
    // The pointing step: the sector under the point becomes the pointed one and the hint
    // follows; true when the area to redraw changed (`drawRect` receives it).
    bool OperateMousePoint(QPointF point, QRectF* drawRect)
    {
        return m_pointer.OperateMousePoint(point, drawRect);
    }
    // The same for a real pointer move, with the focus sound.
    bool OperateMouseMoveByPoint(QPointF point, QRectF* drawRect)
    {
        return m_pointer.OperateMouseMoveByPoint(point, drawRect);
    }
    bool isItemClickable(const SectorItem& sector) const { return m_pointer.isItemClickable(sector); }
    // Updates after file operations. The trees follow the removed paths (true when they
    // changed); a removed root moves up to its parent, and a removed scanned top folder
    // leaves the diagram and the lists before its tree goes.
    bool updateAllAfterRemovingFiles(const QByteArrayList& paths);
    bool updateAllAfterCreatingFiles(const std::vector<CopiedFileItem>& items, const QUrl& folder);
    // The one-second cut animation: removed sectors shrink away, created ones grow in. The
    // call returns when it has ended; user input waits meanwhile.
    void startCutAnimation();
    // Starts it without waiting, for a caller that drives or awaits it itself.
    void beginCutAnimation();
    RDAnimation* cutAnimation() const { return m_cutAnimation.get(); }
    void updateCutAnimationValue(double value);
    void stopCutAnimation();
    // Takes one item out of the tree and the diagram at once, without animation; a released
    // root moves up to its parent.
    void releaseFileItem(const ItemRef& item);
    // Hands the one item to the collection's move to the Trash.
    void removeFileByItem(const ItemRef& item);
    // Marks the diagram view for redraw.
    void updateRadialView();

    // Shows or hides the free space of a volume root: over one second the occupied rings
    // shrink into their share of the turn while the free sector opens, or grow back.
    void setDrawFreeSector();
    RDAnimation* freeSectorAnimation() const { return m_freeSectorAnimation.get(); }
    void updateFreeSectorAnimationValue(double value);
    void stopFreeSectorAnimation();

    // PurgeableSpaceCleanerListener: the status label while space is freed, and the
    // purgeable sector shrinking in the cut animation when the result arrives.
    void purgeableSpaceCleanerStateChanged(bool processing) override;
    void purgeableSpaceCleanerNotifyAboutPerformRecovery(
        std::shared_ptr<RecoveryResultObject> result) override;
    FileSystemItem* purgeableSpaceCleanerRequestItemForSelectedVolume() override;
    const std::shared_ptr<RecoveryResultObject>& recoveryResultObject() const
    {
        return m_recoveryResultObject;
    }

    // The collection's command states (0 none, 1 moving, 2 removing, 3 copying, 4 freeing up
    // purgeable space) on the status label; after a move, removal or copy the root volume's
    // purgeable space is read again. The review window hides the hint before it opens.
    void doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState state);
    void onCollectionWillShowReviewWindow();
    void configureFreeingUpPurgeableSpaceLabelWith(DoCollectionCurrentOperationState state);
    // Kept within one turn either way, however long the user keeps turning.
    void setRotation(double radians);

    // Keys of the main window: Return and Enter collect the items selected in the visible
    // list. True when handled.
    bool appMainWindowWithHandle(QKeyEvent& event) override
    {
        return m_pointer.appMainWindowWithHandle(event);
    }

    // Copying and dragging out, and the main menu's commands (RadialCommands).
    RadialCommands& commands() { return m_commands; }
    void copy() { m_commands.copy(); }
    bool dragFromDiagramByPoint(QPointF point) { return m_commands.dragFromDiagramByPoint(point); }
    bool validateMenuCommand(DiagramMenuCommand command, QAction* item)
    {
        return m_commands.validateMenuCommand(command, item);
    }
    void performMenuCommand(DiagramMenuCommand command) { m_commands.performMenuCommand(command); }

    // The context menu, made at first use; the view shows it on a right click.
    DiagramContextMenuController& menuController();
    int contextMenuContollerGetScanningState() const override;
    std::shared_ptr<VolumeFolderProtocol> contextMenuContollerGetRootDiagramItem() const override
    {
        return m_pRoot;
    }
    SectorItem contextMenuContollerGetCurrentPointedSector() const override { return m_pCurPointedSector; }
    void contextMenuControllerDidClose() override;
    void showInFinder(const std::vector<SectorItem>& items) override;
    void showInformationFor(const std::vector<SectorItem>& items) override;
    void showQuickLookFor(const SectorItem& item) override;
    void moveUpTo(FolderSystemItem* folder) override;
    void goTo(const SectorItem& sector) override;

    // Fields read by the diagram's other operations.
    RadialGeometry geometry() const;
    QPointF center() const { return m_Center; }
    float fullRadius() const { return m_fullRadius; }
    int subLevels() const { return m_nSubLevels; }
    std::int64_t totalSize() const { return m_lTotalSize; }
    double fullRatio() const { return m_dFullRatio; }
    bool drawFreeSector() const { return m_bDrawFreeSector; }
    double rotationRadians() const { return m_rotationRadians; }
    double rotationDegrees() const { return m_rotationDegrees; }
    float drawAlpha() const { return m_fDrawAlpha; }
    bool isAnimating() const { return m_bIsAnimating; }
    bool isDrillAnimating() const { return m_drillAnimator.isDrillAnimating(); }
    const RadialColors::Tables& colorTables() const { return m_colorTables; }
    AnimController& animController() { return m_pAnimController; }
    // Collaborators; none when not wired or gone.
    std::shared_ptr<DiagramTreeController> treeController() const { return m_pTreeController.lock(); }
    std::shared_ptr<DiagramHintPanel> hintPanel() const { return m_hintPanel.lock(); }
    std::shared_ptr<DiagramCollection> collection() const { return m_collection.lock(); }
    std::shared_ptr<DiagramItemCommands> itemCommands() const { return m_itemCommands.lock(); }
    std::shared_ptr<DiagramCollectionActions> collectionActions() const { return m_collectionActions.lock(); }
    std::shared_ptr<DiagramFavorites> favorites() const { return m_favorites.lock(); }
    // Whether pointing at a new sector plays a sound now.
    bool playsSoundBySelection() const { return m_playSound && m_playSound(); }

private:
    void invalidateLayout() { m_layoutValid = false; }
    RadialRootLook rootLook() const;
    std::shared_ptr<DiagramRootListener> rootListener() const { return m_rootListener.lock(); }
    RadialFocusPainter::Root focusRoot() const;
    // The pointing step of a progress step: the pointed sector and its hint follow the rings.
    void followPointerDuringScan();
    // The pointing step at the pointer's current place, without sound, after the sizes changed.
    void refreshPointerAtCursor();

    // Geometry and sizes.
    QPointF m_Center;
    float m_fullRadius = 0.0f;
    int m_nSubLevels = 0;
    std::int64_t m_lTotalSize = 0;
    double m_dFullRatio = 1.0;
    bool m_bDrawFreeSector = false;
    double m_rotationRadians;
    double m_rotationDegrees;

    std::shared_ptr<VolumeFolderProtocol> m_pRoot;
    SectorItem m_pCurPointedSector;
    std::vector<std::shared_ptr<SectorItem>> m_pSelectedSectors;
    AnimController m_pAnimController;
    RadialColors::Tables m_colorTables;
    float m_fDrawAlpha = 1.0f;
    bool m_bIsAnimating = false;
    bool m_isLiveResizing = false;

    RadialLayout m_layout;
    bool m_layoutValid = false;
    RadialCentreImage m_centreImage;

    QPointer<RadialView> m_resultsRadialView;
    std::weak_ptr<DiagramTreeController> m_pTreeController;
    std::weak_ptr<DiagramRootListener> m_rootListener;
    std::weak_ptr<DiagramHintPanel> m_hintPanel;
    std::weak_ptr<DiagramCollection> m_collection;
    std::weak_ptr<DiagramItemCommands> m_itemCommands;
    std::weak_ptr<DiagramCollectionActions> m_collectionActions;
    std::weak_ptr<DiagramFavorites> m_favorites;
    std::weak_ptr<PurgeableSpaceCleaner> m_purgeableCleaner;
    std::unique_ptr<DiagramContextMenuController> m_menuController;
    bool m_pointerOverDiagram = false;
    std::function<bool()> m_playSound;
    std::function<bool()> m_showHint;
    std::function<bool()> m_allowRemovingHidden;
    std::function<int()> m_visibleSegment;
    Scheduler* m_scheduler = nullptr;
    std::vector<ItemRef> m_pRemovingItems;
    std::vector<ItemRef> m_pAddingItems;
    std::unique_ptr<RDAnimation> m_cutAnimation;
    std::unique_ptr<RDAnimation> m_freeSectorAnimation;
    std::shared_ptr<RecoveryResultObject> m_recoveryResultObject;
    QPointer<FlashingLabel> m_freeingUpLabel;
    ItemRef m_highlightedItem;
    QPointer<QWidget> bgPanel;
    QPointer<QPropertyAnimation> m_bgPanelAnimation;
    double m_bgPanelAlpha = 1.0;

    RadialPointerInput m_pointer { *this };
    RadialCommands m_commands { *this };
    // Destroyed first: a running drill's animation goes before the fields its frames read.
    RadialDrillAnimator m_drillAnimator { *this };
};
