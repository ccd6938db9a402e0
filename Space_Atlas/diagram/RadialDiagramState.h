#pragma once

#include "Space_Atlas/diagram/AnimController.h"
#include "Space_Atlas/diagram/RadialPainter.h"
#include "Space_Atlas/diagram/RadialScene.h"
#include "Space_Atlas/diagram/SectorItem.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>

class AnimView;
class DiagramRootListener;
class DiagramTreeController;
class FolderSystemItem;
class RadialView;
class VolumeFolderProtocol;

// What the diagram's parts share: the scene (root, geometry, laid-out sectors), the view,
// the scan controller and the root listener (both held weakly), and whether a live resize
// keeps the selection layer hidden. A part asks for a redraw here, and for a new root: the
// root change runs here, and the controller joins its parts to it through the two root
// callbacks. Main thread only.
class RadialDiagramState : public QObject {
public:
    // Before the root is replaced; `cutShort` when a running drill must end first.
    using RootWillChange = std::function<void(bool cutShort)>;
    // After the root's sizes are taken; `scanningRoot` when it is the volume being scanned.
    using RootTaken = std::function<void(bool scanningRoot)>;

    explicit RadialDiagramState(AnimController::Clock clock = {});

    // A tree folder as a diagram root, sharing ownership of its tree.
    static std::shared_ptr<VolumeFolderProtocol> makeRoot(FolderSystemItem* folder);

    RadialScene& scene() { return m_scene; }
    const RadialScene& scene() const { return m_scene; }
    VolumeFolderProtocol* rootItem() const { return m_scene.root(); }

    // The view; its bounds are the scene's geometry.
    void setView(RadialView* view);
    RadialView* view() const;
    // The view's overlay with the focus, the selection and the scanning pulse.
    AnimView* animView() const;
    void viewFrameChanged();

    // None when not wired or gone.
    void setTreeController(std::weak_ptr<DiagramTreeController> treeController);
    std::shared_ptr<DiagramTreeController> treeController() const { return m_treeController.lock(); }
    void setRootListener(std::weak_ptr<DiagramRootListener> listener);
    std::shared_ptr<DiagramRootListener> rootListener() const { return m_rootListener.lock(); }

    // The scan controller's state, as the diagram asks it.
    bool isSelectedScanningRoot() const;
    bool isProcessingVolume() const;
    RadialRootLook rootLook() const;

    // The sectors as drawn now, laid out first when the tree or the geometry changed; the
    // pointed sector keeps its place among them.
    const RadialLayout& layout(SectorItem& pointed);
    // The sector under a point of the view.
    SectorItem sectorAtPoint(QPointF point, SectorItem& pointed);

    // A live resize (the window's or the side panel's) hides the hint and the selection layer.
    bool isLiveResizing() const { return m_liveResizing; }
    void setLiveResizing(bool resizing) { m_liveResizing = resizing; }
    // Redraws the selection layer, whole or only `rect` (view coordinates); nothing while a
    // live resize keeps it hidden.
    void updateSelection();
    void updateSelection(const QRectF& rect);
    // The tree or the root changed: lay out again and repaint the view and the selection.
    void setNeedsDisplayRadialViewandSelection();

    // Root. A new root is told to the root listener before and after; the parts take its
    // sizes and let go of the old root's sectors.
    void setRootCallbacks(RootWillChange willChange, RootTaken taken);
    void setRoot(std::shared_ptr<VolumeFolderProtocol> root, bool setAnyway = false, bool withRedraw = true);
    void ReinitRootParams();
    void applyRootForLists();

private:
    RadialScene m_scene;
    QPointer<RadialView> m_view;
    std::weak_ptr<DiagramTreeController> m_treeController;
    std::weak_ptr<DiagramRootListener> m_rootListener;
    RootWillChange m_rootWillChange;
    RootTaken m_rootTaken;
    bool m_liveResizing = false;
};
