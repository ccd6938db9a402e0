#include "Space_Atlas/diagram/RadialController.h"

#include "Space_Atlas/diagram/AnimView.h"
#include "Space_Atlas/diagram/DiagramRootListener.h"
#include "Space_Atlas/diagram/DiagramTreeController.h"
#include "Space_Atlas/diagram/RadialHitTester.h"
#include "Space_Atlas/diagram/RadialLayoutBuilder.h"
#include "Space_Atlas/diagram/RadialPalette.h"
#include "Space_Atlas/diagram/RadialSectorPlaces.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "foundation/DisplayNameCacher.h"
#include "platform/LocalPath.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QUrl>

#include <algorithm>

namespace {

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
    if (path.isEmpty() || ancestor.isEmpty())
        return false;
    const QByteArrayList inner = pathComponents(path);
    const QByteArrayList outer = pathComponents(ancestor);
    if (outer.size() > inner.size())
        return false;
    return std::equal(outer.begin(), outer.end(), inner.begin());
}

QByteArray pathWithoutTrailingSlash(QByteArray path)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

} // namespace

RadialController::RadialController(AnimController::Clock clock, QObject* parent)
    : QObject(parent)
    , m_scene(std::move(clock))
{
}

RadialController::~RadialController() = default;

std::shared_ptr<VolumeFolderProtocol> RadialController::makeRoot(FolderSystemItem* folder)
{
    if (!folder)
        return {};
    return std::shared_ptr<VolumeFolderProtocol>(folder->ref(), static_cast<VolumeFolderProtocol*>(folder));
}

// MARK: wiring

void RadialController::setTreeController(std::weak_ptr<DiagramTreeController> treeController)
{
    m_treeController = std::move(treeController);
}

void RadialController::setRootListener(std::weak_ptr<DiagramRootListener> listener)
{
    m_rootListener = std::move(listener);
}

void RadialController::setCollectionActions(std::weak_ptr<DiagramCollectionActions> actions)
{
    m_commands.setCollectionActions(std::move(actions));
    m_contextMenu.rewire(false);
}

void RadialController::setFavorites(std::weak_ptr<DiagramFavorites> favorites)
{
    m_commands.setFavorites(std::move(favorites));
    m_contextMenu.rewire(false);
}

void RadialController::setPurgeableSpaceCleaner(std::weak_ptr<PurgeableSpaceCleaner> cleaner)
{
    // Held weakly by the cleaner: the file updates as this controller shares them.
    m_fileUpdates.setPurgeableSpaceCleaner(std::move(cleaner),
        std::shared_ptr<PurgeableSpaceCleanerListener>(weak_from_this().lock(), &m_fileUpdates));
    m_contextMenu.rewire(true);
}

void RadialController::setView(RadialView* view)
{
    m_view = view;
    if (view)
        m_scene.setBounds(QRectF(view->rect()));
}

RadialView* RadialController::view() const
{
    return m_view;
}

AnimView* RadialController::animView() const
{
    return m_view ? m_view->animView() : nullptr;
}

void RadialController::viewFrameChanged()
{
    if (m_view)
        m_scene.setBounds(QRectF(m_view->rect()));
}

// MARK: root

void RadialController::setRoot(std::shared_ptr<VolumeFolderProtocol> root)
{
    setRoot(std::move(root), false, true);
}

void RadialController::setRoot(std::shared_ptr<VolumeFolderProtocol> root, bool setAnyway, bool withRedraw)
{
    if (auto listener = rootListener())
        listener->diagramWillShowRoot(root.get());
    if (root.get() == rootItem() && !setAnyway)
        return;
    // A drill-in cut short makes its target the root before `root` replaces it.
    if (setAnyway && m_drillAnimator.isDrillAnimating())
        m_drillAnimator.stopDrillAnimation();
    // A free space still opening or closing belongs to the root that goes; its flag is set.
    m_freeSpace.drop();
    m_scene.replaceRoot(std::move(root));
    if (auto listener = rootListener())
        listener->diagramDidTakeRoot(rootItem());
    ReinitRootParams();
    if (withRedraw)
        setNeedsDisplayRadialViewandSelection();
    if (auto listener = rootListener())
        listener->collectionUpdateState();
}

void RadialController::ReinitRootParams()
{
    VolumeFolderProtocol* root = rootItem();
    const bool scanningRoot = isSelectedScanningRoot();
    if (auto listener = rootListener())
        listener->updateCollectionView(!root || !root->isScanned() || scanningRoot);
    // With no root, nothing of the old one may stay behind to be drawn or hit.
    m_scene.takeRootSizes(scanningRoot);
    if (root) {
        m_scanDisplay.showRootScanning(scanningRoot);
        updateSelection();
    }
    applyRootForLists();
    m_selection.cleanSector();
    m_selection.cleanSelectedItems();
    m_pointer.refreshAfterRootChange();
    // The row still highlighted in a list finds its place in the new diagram.
    m_selection.restoreHighlight();
}

void RadialController::applyRootForLists()
{
    VolumeFolderProtocol* root = rootItem();
    FolderSystemItem* folder = root ? dynamic_cast<FolderSystemItem*>(root->getObject()) : nullptr;
    if (auto listener = rootListener())
        listener->applyRootForLists(folder);
}

void RadialController::volumeWasRemoved(const QByteArray& path)
{
    VolumeFolderProtocol* root = rootItem();
    if (!root)
        return;
    // The root may be a folder deep inside the volume's tree: its top folder tells the volume.
    FolderSystemItem* top = root->getTopParent();
    const QByteArray rootPath = top ? top->getFullPath() : root->getFullPath();
    if (isSameOrBelow(rootPath, path))
        setRoot(nullptr);
}

bool RadialController::isSelectedScanningRoot() const
{
    VolumeFolderProtocol* root = rootItem();
    auto tree = treeController();
    if (!root || !tree)
        return false;
    const QByteArray processing = tree->getProcessingVol();
    return !processing.isEmpty() && processing == root->getFullPath();
}

bool RadialController::isProcessingVolume() const
{
    auto tree = treeController();
    return tree && tree->isProcessing();
}

ItemRef RadialController::getItemByFilePath(const QByteArray& path) const
{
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
    const QByteArray path = pathWithoutTrailingSlash(LocalPath::fromUrl(url));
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
    if (!root || root->isScanned())
        return;
    const QByteArray path = root->getFullPath();
    if (path.isEmpty())
        return;
    if (auto tree = treeController())
        tree->doScanFolder(path);
}

// MARK: drawing

const RadialLayout& RadialController::layout()
{
    RadialLayoutBuilder::Options options;
    VolumeFolderProtocol* root = rootItem();
    options.rootIsScanningVolume = root && root->isVol() && isSelectedScanningRoot();
    SectorItem& pointed = m_selection.pointedSector();
    options.pointedItem = pointed.item().get();
    options.pointedStart = pointed.skAngleStorage();
    return m_scene.layout(options);
}

RadialRootLook RadialController::rootLook() const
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

void RadialController::DrawRadialStructure(QPainter& painter)
{
    if (!rootItem())
        return;
    const RadialLayout& sectors = layout();
    const RadialGeometry current = m_scene.geometry();
    const RadialPalette palette = RadialPalette::current();
    // During a drill the outer diagram fades under the moving subtree.
    const bool drilling = m_drillAnimator.isDrillAnimating();
    const float alpha = drilling ? float(m_drillAnimator.drillOuterAlpha()) : m_scene.drawAlpha();
    RadialPainter(current, m_scene.colorTables(), palette, alpha).paint(painter, sectors, rootLook());
    if (drilling)
        m_drillAnimator.drawDrillAnimation(painter);
}

void RadialController::DrawRadialStructure(QImage& image)
{
    if (!rootItem())
        return;
    // During a drill this is the outer diagram at full opacity: the view fades it and draws
    // the moving subtree above it (drawDrillAnimation), so a frame paints no rings.
    const RadialLayout& sectors = layout();
    const RadialGeometry current = m_scene.geometry();
    const RadialPalette palette = RadialPalette::current();
    RadialPainter(current, m_scene.colorTables(), palette, m_scene.drawAlpha())
        .paint(image, sectors, rootLook(), m_scene.centreImage());
}

SectorItem RadialController::getItemByPoint(QPointF point)
{
    if (!rootItem())
        return {};
    const RadialLayout& sectors = layout();
    const RadialGeometry current = m_scene.geometry();
    return RadialHitTester(current, sectors).hit(point, m_scene.rootPointer());
}

void RadialController::setNeedsDisplayRadialViewandSelection()
{
    m_scene.invalidateLayout();
    if (m_view)
        m_view->setNeedsDisplay();
    updateSelection();
}

void RadialController::updateSelection()
{
    if (AnimView* overlay = animView(); overlay && !m_scanDisplay.isLiveResizing())
        overlay->updateSelection();
}

void RadialController::updateSelection(const QRectF& rect)
{
    if (AnimView* overlay = animView(); overlay && !m_scanDisplay.isLiveResizing())
        overlay->updateSelection(rect);
}

// MARK: animations

bool RadialController::isRDAnimating() const
{
    return m_drillAnimator.isRDAnimating() || m_fileUpdates.isAnimating() || m_freeSpace.isAnimating();
}

void RadialController::releaseRDAnimation()
{
    m_drillAnimator.releaseRDAnimation();
    // Dropped without its stop: whoever releases it sets the final state itself.
    m_freeSpace.drop();
}

void RadialController::startDrillInAnimation(FolderSystemItem* folder, int subLevel, double skAngle)
{
    m_freeSpace.drop();
    m_drillAnimator.startDrillInAnimation(folder, subLevel, skAngle);
}

void RadialController::startDrillInAnimation(FolderSystemItem* folder)
{
    if (folder)
        startDrillInAnimation(folder, 1, RadialSectorPlaces(m_scene).angleForItem(*folder));
}

void RadialController::startDrillOutAnimation(FolderSystemItem* target)
{
    m_freeSpace.drop();
    m_drillAnimator.startDrillOutAnimation(target);
}
