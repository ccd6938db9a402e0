/*
 * Carries root changes, redraws and queries between the scene, the view, the scan controller and
 * the root listener. A new root enters through setRoot(), which notifies the listener, swaps the
 * scene's root and has ReinitRootParams() take its sizes before anything is repainted. Layout and
 * hit testing go to the scene with the current scan state added to the options. Controller,
 * listener and view are looked up again at each use, so the code runs with any of them absent.
 */
#include "Space_Atlas/diagram/RadialDiagramState.h"

#include "Space_Atlas/diagram/AnimView.h"
#include "Space_Atlas/diagram/DiagramRootListener.h"
#include "Space_Atlas/diagram/DiagramTreeController.h"
#include "Space_Atlas/diagram/RadialHitTester.h"
#include "Space_Atlas/diagram/RadialLayoutBuilder.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "foundation/DisplayNameCacher.h"
#include "platform/LocalPath.h"

RadialDiagramState::RadialDiagramState(AnimController::Clock clock)
    : m_scene(std::move(clock))
{
}

std::shared_ptr<VolumeFolderProtocol> RadialDiagramState::makeRoot(FolderSystemItem* folder)
{
    // A null folder gives an empty pointer, which setRoot() accepts as "no root".
    if (!folder)
        return {};
    // Aliasing constructor: ref() supplies the ownership, while the stored pointer is the folder's
    // VolumeFolderProtocol side, the one setRoot() compares with rootItem().
    return std::shared_ptr<VolumeFolderProtocol>(folder->ref(), static_cast<VolumeFolderProtocol*>(folder));
}

void RadialDiagramState::setView(RadialView* view)
{
    m_view = view;
    // Takes the new view's size at once. With a null view the scene keeps its last bounds.
    viewFrameChanged();
}

RadialView* RadialDiagramState::view() const
{
    return m_view;
}

AnimView* RadialDiagramState::animView() const
{
    return m_view ? m_view->animView() : nullptr;
}

void RadialDiagramState::viewFrameChanged()
{
    if (m_view)
        m_scene.setBounds(QRectF(m_view->rect()));
}

void RadialDiagramState::setTreeController(std::weak_ptr<DiagramTreeController> treeController)
{
    m_treeController = std::move(treeController);
}

void RadialDiagramState::setRootListener(std::weak_ptr<DiagramRootListener> listener)
{
    m_rootListener = std::move(listener);
}

bool RadialDiagramState::isSelectedScanningRoot() const
{
    VolumeFolderProtocol* root = rootItem();
    auto tree = treeController();
    if (!root || !tree)
        return false;
    const QByteArray processing = tree->getProcessingVol();
    // Matched by path, not by pointer. The empty test keeps an idle controller from matching a
    // root whose path is empty.
    return !processing.isEmpty() && processing == root->getFullPath();
}

bool RadialDiagramState::isProcessingVolume() const
{
    auto tree = treeController();
    return tree && tree->isProcessing();
}

RadialRootLook RadialDiagramState::rootLook() const
{
    RadialRootLook look;
    VolumeFolderProtocol* root = rootItem();
    if (!root)
        return look;
    look.present = true;
    look.collected = root->isTopCollected();
    look.trash = root->isTopTrashFlag();
    look.hidden = root->isTopHiddenFlag();
    look.scanningVolume = root->isVol() && isSelectedScanningRoot();
    look.notScannedFolder = root->isNotScannedFolder();
    look.name = DisplayNameCacher::fileManagerDisplayName(LocalPath::displayText(root->getFullPath()));
    return look;
}

const RadialLayout& RadialDiagramState::layout(SectorItem& pointed)
{
    RadialLayoutBuilder::Options options;
    VolumeFolderProtocol* root = rootItem();
    options.rootIsScanningVolume = root && root->isVol() && isSelectedScanningRoot();
    options.pointedItem = pointed.item().get();
    options.pointedStart = pointed.skAngleStorage();
    return m_scene.layout(options);
}

SectorItem RadialDiagramState::sectorAtPoint(QPointF point, SectorItem& pointed)
{
    if (!rootItem())
        return {};
    // Laid out before the geometry is read, so that the hit test gets sectors and geometry from
    // the same state.
    const RadialLayout& sectors = layout(pointed);
    const RadialGeometry current = m_scene.geometry();
    return RadialHitTester(current, sectors).hit(point, m_scene.rootPointer());
}

void RadialDiagramState::updateSelection()
{
    // Requests made during a live resize are dropped, not queued, and setLiveResizing(false) only
    // clears the flag: a redraw has to be asked for afterwards.
    if (AnimView* overlay = animView(); overlay && !m_liveResizing)
        overlay->updateSelection();
}

void RadialDiagramState::updateSelection(const QRectF& rect)
{
    if (AnimView* overlay = animView(); overlay && !m_liveResizing)
        overlay->updateSelection(rect);
}

void RadialDiagramState::setNeedsDisplayRadialViewandSelection()
{
    // Must precede the repaint, or the view could draw the old sectors again.
    m_scene.invalidateLayout();
    if (m_view)
        m_view->setNeedsDisplay();
    updateSelection();
}

void RadialDiagramState::setRootCallbacks(RootWillChange willChange, RootTaken taken)
{
    m_rootWillChange = std::move(willChange);
    m_rootTaken = std::move(taken);
}

void RadialDiagramState::setRoot(std::shared_ptr<VolumeFolderProtocol> root, bool setAnyway, bool withRedraw)
{
    // Comes before the same-root test, so the listener hears this even when the call then changes
    // nothing.
    if (auto listener = rootListener())
        listener->diagramWillShowRoot(root.get());
    // setAnyway takes the same root again, for example to read its sizes anew.
    if (root.get() == rootItem() && !setAnyway)
        return;
    if (m_rootWillChange)
        m_rootWillChange(setAnyway);
    m_scene.replaceRoot(std::move(root));
    // `root` was moved from above, so the new root is read back from the scene.
    if (auto listener = rootListener())
        listener->diagramDidTakeRoot(rootItem());
    ReinitRootParams();
    // Without a redraw the caller must repaint, as startDrillOutAnimation() does.
    if (withRedraw)
        setNeedsDisplayRadialViewandSelection();
    if (auto listener = rootListener())
        listener->collectionUpdateState();
}

void RadialDiagramState::ReinitRootParams()
{
    VolumeFolderProtocol* root = rootItem();
    const bool scanningRoot = isSelectedScanningRoot();
    if (auto listener = rootListener())
        listener->updateCollectionView(!root || !root->isScanned() || scanningRoot);
    // With no root, nothing of the old one may stay behind to be drawn or hit.
    m_scene.takeRootSizes(scanningRoot);
    // Runs last, so the callback finds the scene's sizes already taken.
    if (m_rootTaken)
        m_rootTaken(scanningRoot);
}

void RadialDiagramState::applyRootForLists()
{
    VolumeFolderProtocol* root = rootItem();
    // Null when there is no root or its object is no folder; the listener is called with that null
    // too.
    FolderSystemItem* folder = root ? dynamic_cast<FolderSystemItem*>(root->getObject()) : nullptr;
    if (auto listener = rootListener())
        listener->applyRootForLists(folder);
}
