#pragma once

#include "Space_Atlas/diagram/AnimController.h"
#include "Space_Atlas/diagram/RadialCollecting.h"
#include "Space_Atlas/diagram/RadialCommands.h"
#include "Space_Atlas/diagram/RadialContextMenu.h"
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
#include <QPointer>
#include <QRectF>

#include <memory>

class AnimView;
class DiagramCollectionActions;
class DiagramFavorites;
class DiagramRootListener;
class DiagramTreeController;
class FolderSystemItem;
class QImage;
class QPainter;
class QUrl;
class PurgeableSpaceCleaner;
class RadialView;
class VolumeFolderProtocol;

// The controller of the sunburst diagram, and the one place the window's other parts talk
// to. It owns the diagram's parts, each with its own state, and joins them where the root
// changes:
// - RadialScene: the root, the geometry, the rotation and the laid-out sectors;
// - RadialSelection: the pointed and the selected sectors, mirrored from the lists;
// - RadialCollecting: which items may be collected or take a file command;
// - RadialHint: the hint bubble and the focus sound;
// - RadialPointerInput: the view's pointer events and the window's keys;
// - RadialDrillAnimator, RadialFreeSpaceToggle, RadialFileUpdates: the one-second drill,
//   free-space and cut animations, which run one at a time (clicks wait while any runs);
// - RadialScanDisplay: the scanning pulse, the progress steps and live resizes;
// - RadialCommands and RadialContextMenu: copying, dragging out, the main menu's and the
//   context menu's commands.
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
    // or gone. The parts below take the collaborators that only they use.
    void setTreeController(std::weak_ptr<DiagramTreeController> treeController);
    std::shared_ptr<DiagramTreeController> treeController() const { return m_treeController.lock(); }
    void setRootListener(std::weak_ptr<DiagramRootListener> listener);
    std::shared_ptr<DiagramRootListener> rootListener() const { return m_rootListener.lock(); }
    // The collection's commands and the favourite folders, for the context menu and the
    // main menu; the purgeable-space cleaner for the context menu, which also tells this
    // controller about its recoveries.
    void setCollectionActions(std::weak_ptr<DiagramCollectionActions> actions);
    void setFavorites(std::weak_ptr<DiagramFavorites> favorites);
    void setPurgeableSpaceCleaner(std::weak_ptr<PurgeableSpaceCleaner> cleaner);
    // Takes the view's bounds as geometry; the view reports its later sizes (viewFrameChanged).
    void setView(RadialView* view);
    RadialView* view() const;
    // The view's overlay with the focus, the selection and the scanning pulse.
    AnimView* animView() const;
    void viewFrameChanged();

    // The diagram's parts.
    RadialScene& scene() { return m_scene; }
    const RadialScene& scene() const { return m_scene; }
    RadialSelection& selection() { return m_selection; }
    const RadialSelection& selection() const { return m_selection; }
    RadialCollecting& collecting() { return m_collecting; }
    RadialHint& hint() { return m_hint; }
    RadialPointerInput& pointer() { return m_pointer; }
    RadialDrillAnimator& drill() { return m_drillAnimator; }
    RadialFreeSpaceToggle& freeSpace() { return m_freeSpace; }
    RadialFileUpdates& fileUpdates() { return m_fileUpdates; }
    RadialScanDisplay& scanDisplay() { return m_scanDisplay; }
    RadialCommands& commands() { return m_commands; }
    RadialContextMenu& contextMenu() { return m_contextMenu; }

    // Root. A new root is told to the root listener before and after; the diagram's parts
    // take its sizes and let go of the old root's sectors.
    void setRoot(std::shared_ptr<VolumeFolderProtocol> root, bool setAnyway, bool withRedraw);
    void setRoot(std::shared_ptr<VolumeFolderProtocol> root);
    VolumeFolderProtocol* rootItem() const { return m_scene.root(); }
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

    // Drawing: the whole diagram with `painter`, or into `image` (the view's cached picture,
    // its rings painted on several threads).
    void DrawRadialStructure(QPainter& painter);
    void DrawRadialStructure(QImage& image);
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
    std::weak_ptr<DiagramTreeController> m_treeController;
    std::weak_ptr<DiagramRootListener> m_rootListener;
    QPointer<RadialView> m_view;

    RadialScene m_scene;
    RadialSelection m_selection { *this };
    RadialCollecting m_collecting { *this };
    RadialHint m_hint { *this };
    RadialScanDisplay m_scanDisplay { *this };
    RadialPointerInput m_pointer { *this };
    RadialCommands m_commands { *this };
    RadialContextMenu m_contextMenu { *this };
    RadialFileUpdates m_fileUpdates { *this };
    RadialFreeSpaceToggle m_freeSpace { *this };
    // Destroyed first: a running drill's animation goes before the fields its frames read.
    RadialDrillAnimator m_drillAnimator { *this };
};
