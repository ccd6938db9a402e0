/*
 * Joins the parts of the sunburst diagram behind one interface; calls largely go straight to the
 * part that holds the state, and the code here adds what needs several parts at once. A root
 * change passes through m_state, which calls back into rootWillChange and rootTaken, so that
 * running animations end and the selection and focus leave the old root before they settle on the
 * new one. Setters whose collaborator the context menu also uses store it first and rewire the
 * menu second. Drawing combines the layout from m_state with the opacity and the moving subtree of
 * the drill animator.
 */
#include "Space_Atlas/diagram/RadialController.h"

#include "Space_Atlas/diagram/AnimView.h"
#include "Space_Atlas/diagram/DiagramCollection.h"
#include "Space_Atlas/diagram/DiagramContextMenuController.h"
#include "Space_Atlas/diagram/DiagramRootListener.h"
#include "Space_Atlas/diagram/DiagramTreeController.h"
#include "Space_Atlas/diagram/RadialPalette.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "platform/LocalPath.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QUrl>

#include <algorithm>

namespace {

// Empty parts are dropped so that the leading slash makes no component: "/mnt/disk" gives "mnt"
// and "disk", and "/" gives an empty list.
QByteArrayList pathComponents(const QByteArray& path)
{
    QByteArrayList components = LocalPath::cleaned(path).split('/');
    components.removeAll(QByteArray());
    return components;
}

// Whether `path` is `ancestor` or lies below it, compared by whole components
// ("/mnt/disk2" does not lie below "/mnt/disk").
bool isSameOrBelow(const QByteArray& path, const QByteArray& ancestor)
{
    // With no components in `ancestor`, std::equal compares nothing and returns true. That fits
    // "/", which lies above every path, but an empty path must not match that way.
    if (path.isEmpty() || ancestor.isEmpty())
        return false;
    const QByteArrayList inner = pathComponents(path);
    const QByteArrayList outer = pathComponents(ancestor);
    // std::equal reads as many components from `inner` as `outer` has, so a shorter `inner` would
    // be read past its end.
    if (outer.size() > inner.size())
        return false;
    // For "/mnt/disk/a" and "/mnt/disk" the first two components are compared and "a" is ignored,
    // which gives true; equal paths match too.
    return std::equal(outer.begin(), outer.end(), inner.begin());
}

QByteArray pathWithoutTrailingSlash(QByteArray path)
{
    // The size test keeps a lone "/": "/data//" becomes "/data", while "/" stays as it is.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

} // namespace

// The parts are built in the order the header declares them, and several take references to parts
// declared later, as m_animations does with m_drillAnimator. A part's constructor may therefore
// store such a reference but must not call through it.
RadialController::RadialController(AnimController::Clock clock, QObject* parent)
    : QObject(parent)
    , m_state(std::move(clock))
{
    // Set in the body, when all the parts exist, because both callbacks reach into several of
    // them. Capturing `this` holds because m_state is a member and goes with the controller.
    m_state.setRootCallbacks([this](bool cutShort) { rootWillChange(cutShort); },
        [this](bool scanningRoot) { rootTaken(scanningRoot); });
}

RadialController::~RadialController() = default;

std::shared_ptr<VolumeFolderProtocol> RadialController::makeRoot(FolderSystemItem* folder)
{
    return RadialDiagramState::makeRoot(folder);
}

// MARK: wiring

void RadialController::setTreeController(std::weak_ptr<DiagramTreeController> treeController)
{
    m_state.setTreeController(std::move(treeController));
}

void RadialController::setRootListener(std::weak_ptr<DiagramRootListener> listener)
{
    m_state.setRootListener(std::move(listener));
}

void RadialController::setCollectionActions(std::weak_ptr<DiagramCollectionActions> actions)
{
    // The store comes first because rewire reads the reference back from m_commands. Passing false
    // keeps a menu that already exists and only hands it the new references.
    m_commands.setCollectionActions(std::move(actions));
    m_contextMenu.rewire(false);
}

void RadialController::setFavorites(std::weak_ptr<DiagramFavorites> favorites)
{
    m_commands.setFavorites(std::move(favorites));
    m_contextMenu.rewire(false);
}

// The controller must already be owned by a shared_ptr here. Otherwise weak_from_this().lock() is
// empty, the listener made from it has no owner, and a weak pointer taken from it counts as
// expired at once.
void RadialController::setPurgeableSpaceCleaner(std::weak_ptr<PurgeableSpaceCleaner> cleaner)
{
    // Held weakly by the cleaner: the file updates as this controller shares them.
    m_fileUpdates.setPurgeableSpaceCleaner(std::move(cleaner),
        std::shared_ptr<PurgeableSpaceCleanerListener>(weak_from_this().lock(), &m_fileUpdates));
    // Comes after the store above, since the menu made at next use asks m_fileUpdates for the
    // cleaner.
    m_contextMenu.rewire(true);
}

void RadialController::setCollection(std::weak_ptr<DiagramCollection> collection)
{
    m_collecting.setCollection(std::move(collection));
    m_contextMenu.rewire(false);
}

std::shared_ptr<DiagramCollection> RadialController::collection() const
{
    // Gives an owning pointer, so the collection stays alive while the caller holds it; keep it
    // for the call only, and expect null.
    return m_collecting.collection();
}

void RadialController::setItemCommands(std::weak_ptr<DiagramItemCommands> commands)
{
    // No rewire is needed: the context menu asks m_commands for the item commands each time one of
    // its own commands runs.
    m_commands.setItemCommands(std::move(commands));
}

void RadialController::setHintPanel(std::weak_ptr<DiagramHintPanel> panel)
{
    m_hint.setPanel(std::move(panel));
}

void RadialController::setBackgroundPanel(QWidget* panel)
{
    m_scanDisplay.background().setPanel(panel);
}

void RadialController::setFreeingUpPurgeableSpaceLabel(FlashingLabel* label)
{
    m_fileUpdates.setFreeingUpPurgeableSpaceLabel(label);
}

void RadialController::setSelectionScheduler(Scheduler* scheduler)
{
    m_selection.setScheduler(scheduler);
}

void RadialController::setVisibleSegment(std::function<int()> segment)
{
    // Passed as a function instead of a number, so that the segment can be asked for at the moment
    // it matters.
    m_selection.setVisibleSegment(std::move(segment));
}

std::shared_ptr<AppMainWindowListener> RadialController::windowKeyListener()
{
    // The pointer aims at m_pointer but shares ownership of the whole controller, so whoever holds
    // it keeps every part alive, including those m_pointer refers to. shared_from_this throws
    // std::bad_weak_ptr when no shared_ptr owns the controller, so this cannot be called from the
    // constructor.
    return std::shared_ptr<AppMainWindowListener>(shared_from_this(), &m_pointer);
}

std::shared_ptr<ResizePanelViewDelegate> RadialController::panelResizeDelegate()
{
    // Shares ownership of the controller in the same way as windowKeyListener, with the same
    // precondition.
    return std::shared_ptr<ResizePanelViewDelegate>(shared_from_this(), &m_scanDisplay);
}

void RadialController::setView(RadialView* view)
{
    m_state.setView(view);
}

RadialView* RadialController::view() const
{
    return m_state.view();
}

AnimView* RadialController::animView() const
{
    return m_state.animView();
}

void RadialController::viewFrameChanged()
{
    m_state.viewFrameChanged();
}

// MARK: root

void RadialController::setRoot(std::shared_ptr<VolumeFolderProtocol> root)
{
    m_state.setRoot(std::move(root));
}

void RadialController::setRoot(std::shared_ptr<VolumeFolderProtocol> root, bool setAnyway, bool withRedraw)
{
    m_state.setRoot(std::move(root), setAnyway, withRedraw);
}

// The drill is ended only when `cutShort` is set, while the free space is dropped at every root
// change.
void RadialController::rootWillChange(bool cutShort)
{
    // A drill-in cut short makes its target the root before the new one replaces it.
    if (cutShort && m_drillAnimator.isDrillAnimating())
        m_drillAnimator.stopDrillAnimation();
    // A free space still opening or closing belongs to the root that goes; its flag is set.
    m_freeSpace.drop();
}

void RadialController::rootTaken(bool scanningRoot)
{
    // A null root has nothing to show as scanning, but the steps after this block still run, so
    // that the lists, the selection and the pointer let go of the old root.
    if (rootItem()) {
        m_scanDisplay.showRootScanning(scanningRoot);
        m_state.updateSelection();
    }
    m_state.applyRootForLists();
    // The old sectors are cleared before the pointer refresh and the highlight look for new ones;
    // clearing later could wipe out what those two had just set.
    m_selection.cleanSector();
    m_selection.cleanSelectedItems();
    m_pointer.refreshAfterRootChange();
    // The row still highlighted in a list finds its place in the new diagram.
    m_selection.restoreHighlight();
}

void RadialController::ReinitRootParams()
{
    m_state.ReinitRootParams();
}

void RadialController::applyRootForLists()
{
    m_state.applyRootForLists();
}

void RadialController::volumeWasRemoved(const QByteArray& path)
{
    VolumeFolderProtocol* root = rootItem();
    if (!root)
        return;
    // The root may be a folder deep inside the volume's tree: its top folder tells the volume.
    FolderSystemItem* top = root->getTopParent();
    // When there is no top folder the root's own path decides.
    const QByteArray rootPath = top ? top->getFullPath() : root->getFullPath();
    // When "/mnt/disk" is removed, a tree whose top is "/mnt/disk" or "/mnt/disk/photos" is taken
    // off the diagram. One that starts at "/mnt" stays, because it lies above the volume.
    if (isSameOrBelow(rootPath, path))
        setRoot(nullptr);
}

bool RadialController::isSelectedScanningRoot() const
{
    return m_state.isSelectedScanningRoot();
}

bool RadialController::isProcessingVolume() const
{
    return m_state.isProcessingVolume();
}

ItemRef RadialController::getItemByFilePath(const QByteArray& path) const
{
    // The selection is asked first, so an item it knows wins over a search of the tree and is
    // found even when there is no root.
    if (ItemRef marked = m_selection.itemWithPath(path))
        return marked;
    VolumeFolderProtocol* root = rootItem();
    if (!root)
        return {};
    FileSystemItem* item = root->getItemByFilePath(path);
    return item ? item->ref() : ItemRef();
}

void RadialController::onPathComponentPressedWithUrl(const QUrl& url)
{
    VolumeFolderProtocol* root = rootItem();
    if (!root || !url.isLocalFile())
        return;
    // The comparison below is an exact match with getFullPath, so a folder URL that ends in a
    // slash must lose it first.
    const QByteArray path = pathWithoutTrailingSlash(LocalPath::fromUrl(url));
    // The walk starts at the parent, so pressing the root's own component does nothing. With the
    // root at "/data/a/b", a press on "/data" passes "/data/a" and then drills out to "/data"; a
    // path outside this chain runs off the top and is ignored.
    for (FolderSystemItem* ancestor = root->getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (ancestor->getFullPath() == path && ancestor->isDir() && !ancestor->isPack()) {
            startDrillOutAnimation(ancestor);
            return;
        }
    }
}

void RadialController::rightPanelStartScanSelectedItem()
{
    VolumeFolderProtocol* root = rootItem();
    // Only a root that is not scanned yet is handed on, so pressing again after the scan has
    // finished does not start another.
    if (!root || root->isScanned())
        return;
    // A copy held in this call, so the path stays valid even if starting the scan replaces the
    // root.
    const QByteArray path = root->getFullPath();
    if (path.isEmpty())
        return;
    if (auto tree = m_state.treeController())
        tree->doScanFolder(path);
}

// MARK: lists, collection and menus

void RadialController::selectItems(const std::vector<ItemRef>& items, ListSource from)
{
    m_selection.selectItems(items, from);
}

void RadialController::setHiliteOnRadial(const ItemRef& item)
{
    m_selection.setHiliteOnRadial(item);
}

void RadialController::hideHint()
{
    m_hint.hide();
}

QByteArray RadialController::getFullPathForObject(const SectorItem& sector) const
{
    return m_commands.getFullPathForObject(sector);
}

bool RadialController::validateMenuCommand(DiagramMenuCommand command, QAction* item)
{
    // The result answers whether the command may run; `item` is the menu's action for it, passed
    // on so that m_commands can adjust it.
    return m_commands.validateMenuCommand(command, item);
}

void RadialController::performMenuCommand(DiagramMenuCommand command)
{
    m_commands.performMenuCommand(command);
}

// MARK: scan

void RadialController::StartAnimation()
{
    m_scanDisplay.StartAnimation();
}

void RadialController::StopAnimation()
{
    m_scanDisplay.StopAnimation();
}

void RadialController::SuspendAnimation()
{
    m_scanDisplay.SuspendAnimation();
}

void RadialController::ResumeAnimation()
{
    m_scanDisplay.ResumeAnimation();
}

void RadialController::hideSelectionDuringLiveResize()
{
    m_scanDisplay.hideSelectionDuringLiveResize();
}

void RadialController::showSelectionAfterLiveResize()
{
    m_scanDisplay.showSelectionAfterLiveResize();
}

void RadialController::UpdateRadialStructureDuringProcessByRoot(VolumeFolderProtocol* scanRoot)
{
    m_scanDisplay.UpdateRadialStructureDuringProcessByRoot(scanRoot);
}

// MARK: file operations

bool RadialController::updateAllAfterRemovingFiles(const QByteArrayList& paths)
{
    return m_fileUpdates.updateAllAfterRemovingFiles(paths);
}

bool RadialController::updateAllAfterCreatingFiles(
    const std::vector<CopiedFileItem>& items, const QUrl& folder)
{
    return m_fileUpdates.updateAllAfterCreatingFiles(items, folder);
}

void RadialController::startCutAnimation()
{
    m_fileUpdates.startCutAnimation();
}

void RadialController::doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState state)
{
    m_fileUpdates.doCollectionDidChangeOperationStateTo(state);
}

// MARK: drawing

const RadialLayout& RadialController::layout()
{
    // Not const, because asking for the sectors may lay them out again.
    return m_state.layout(m_selection.pointedSector());
}

RadialRootLook RadialController::rootLook() const
{
    return m_state.rootLook();
}

void RadialController::DrawRadialStructure(QPainter& painter)
{
    if (!rootItem())
        return;
    // Called before the geometry and the colour tables are read, since it may lay the diagram out
    // again.
    const RadialLayout& sectors = layout();
    const RadialScene& scene = m_state.scene();
    const RadialGeometry current = scene.geometry();
    const RadialPalette palette = RadialPalette::current();
    // During a drill the outer diagram fades under the moving subtree.
    const bool drilling = m_drillAnimator.isDrillAnimating();
    // While drilling, the drill's opacity replaces the scene's and is not multiplied with it: a
    // scene opacity of 0.5 has no effect until the drill ends.
    const float alpha = drilling ? float(m_drillAnimator.drillOuterAlpha()) : scene.drawAlpha();
    RadialPainter(current, scene.colorTables(), palette, alpha).paint(painter, sectors, rootLook());
    if (drilling)
        m_drillAnimator.drawDrillAnimation(painter);
}

void RadialController::DrawRadialStructure(QImage& image)
{
    // Without a root the image stays as the caller passed it, so clearing an old picture is up to
    // the caller.
    if (!rootItem())
        return;
    // During a drill this is the outer diagram at full opacity: the view fades it and draws
    // the moving subtree above it (drawDrillAnimation), so a frame paints no rings.
    const RadialLayout& sectors = layout();
    RadialScene& scene = m_state.scene();
    const RadialGeometry current = scene.geometry();
    const RadialPalette palette = RadialPalette::current();
    RadialPainter(current, scene.colorTables(), palette, scene.drawAlpha())
        .paint(image, sectors, rootLook(), scene.centreImage());
}

void RadialController::drawSelectionLayer(QPainter& painter) const
{
    m_selection.DrawFocusItem(painter);
    // Drawn second, so where a sector is both pointed and selected the selection lies on top.
    m_selection.DrawSelectedItem(painter);
}

bool RadialController::isDrillAnimating() const
{
    return m_drillAnimator.isDrillAnimating();
}

double RadialController::drillOuterAlpha() const
{
    return m_drillAnimator.drillOuterAlpha();
}

void RadialController::drawDrillAnimation(QPainter& painter)
{
    m_drillAnimator.drawDrillAnimation(painter);
}

SectorItem RadialController::getItemByPoint(QPointF point)
{
    // Takes the same pointed sector as layout(), so that hit testing and drawing start from the
    // same input.
    return m_state.sectorAtPoint(point, m_selection.pointedSector());
}

void RadialController::setNeedsDisplayRadialViewandSelection()
{
    m_state.setNeedsDisplayRadialViewandSelection();
}

void RadialController::updateSelection()
{
    m_state.updateSelection();
}

void RadialController::updateSelection(const QRectF& rect)
{
    m_state.updateSelection(rect);
}

// MARK: pointer

void RadialController::pointerPressed(QPointF point)
{
    m_pointer.hidePanel();
    m_pointer.LMouseDown(point);
}

void RadialController::pointerMoved(QPointF point)
{
    m_pointer.operateMouseMoveFromRadialView(point);
}

void RadialController::pointerDragged(QPointF point)
{
    m_pointer.LMouseDragged(point);
}

// The click is handled first, and the focus is looked up only when LMouseClick returns true.
// Otherwise `changed` is not touched, so a caller may read it only after a true result.
bool RadialController::pointerClicked(QPointF point, Qt::KeyboardModifiers modifiers, QRectF& changed)
{
    // A drill-out has set the new root already: the focus follows it under the pointer.
    return m_pointer.LMouseClick(point, modifiers) && m_pointer.OperateMouseMoveByPoint(point, &changed);
}

void RadialController::pointerExited()
{
    m_pointer.mouseExited();
}

void RadialController::draggingChanged(bool dragging)
{
    m_pointer.didChangeDraggingState(dragging);
}

void RadialController::showContextMenu(QPointF point, QPoint global)
{
    // The sector under the click becomes the pointed one, which the menu takes as it opens.
    m_pointer.operateMouseMoveFromRadialView(point);
    // Comes after the move, which can bring the hint up again; the other way round it could stay
    // open beside the menu.
    m_pointer.hidePanel();
    // menuController makes the menu on the first call. popup returns at once while the menu is
    // still open, so whatever has to follow its closing belongs in contextMenuControllerDidClose
    // and not after this line.
    m_contextMenu.menuController().menu()->popup(global);
}

// MARK: animations

bool RadialController::isRDAnimating() const
{
    return m_animations.isRDAnimating();
}

void RadialController::releaseRDAnimation()
{
    m_animations.releaseRDAnimation();
}

void RadialController::startDrillInAnimation(FolderSystemItem* folder, int subLevel, double skAngle)
{
    // Goes through m_animations and not straight to m_drillAnimator, because m_animations also
    // knows the free-space and cut animations, which must not overlap a drill.
    m_animations.startDrillInAnimation(folder, subLevel, skAngle);
}

void RadialController::startDrillInAnimation(FolderSystemItem* folder)
{
    m_animations.startDrillInAnimation(folder);
}

void RadialController::startDrillOutAnimation(FolderSystemItem* target)
{
    // The path control and the context menu's moveUpTo both end up in this same call, so a change
    // to how drilling out starts affects them alike.
    m_animations.startDrillOutAnimation(target);
}
