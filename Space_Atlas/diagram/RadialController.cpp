#include "Space_Atlas/diagram/RadialController.h"

#include "Space_Atlas/controls/FlashingLabel.h"
#include "Space_Atlas/diagram/AnimView.h"
#include "Space_Atlas/diagram/DiagramCollection.h"
#include "Space_Atlas/diagram/DiagramCollectionActions.h"
#include "Space_Atlas/diagram/DiagramContextMenuController.h"
#include "Space_Atlas/diagram/DiagramHintPanel.h"
#include "Space_Atlas/diagram/DiagramItemCommands.h"
#include "Space_Atlas/diagram/DiagramRootListener.h"
#include "Space_Atlas/diagram/DiagramTreeController.h"
#include "Space_Atlas/diagram/RadialHitTester.h"
#include "Space_Atlas/diagram/RadialLayoutBuilder.h"
#include "Space_Atlas/diagram/RadialLevels.h"
#include "Space_Atlas/diagram/RadialPainter.h"
#include "Space_Atlas/diagram/RadialPalette.h"
#include "Space_Atlas/diagram/RadialRingTable.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/PurgeableSpaceCleaner.h"
#include "Space_Atlas/scan/RecoveryResultObject.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "VLCocoaPackage/IsMouseOver.h"
#include "foundation/DisplayNameCacher.h"
#include "foundation/Scheduler.h"
#include "platform/LocalPath.h"

#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPainter>
#include <QPropertyAnimation>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <mutex>
#include <utility>

namespace {

constexpr float saturationMin = 0.9f;
constexpr float saturationMax = 1.0f;
constexpr float brightnessMin = 1.0f;
constexpr float brightnessMax = 1.0f;
constexpr double backgroundShownAlpha = 0.9999;
constexpr int backgroundFadeMilliseconds = 250;

QStringList pathComponents(const QString& path)
{
    return QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// Whether `path` is `ancestor` or lies below it, compared by whole components
// ("/mnt/disk2" does not lie below "/mnt/disk").
bool isSameOrBelow(const QString& path, const QString& ancestor)
{
    if (path.isEmpty() || ancestor.isEmpty())
        return false;
    const QStringList inner = pathComponents(path);
    const QStringList outer = pathComponents(ancestor);
    if (outer.size() > inner.size())
        return false;
    return std::equal(outer.begin(), outer.end(), inner.begin());
}

// A ratio of two sizes in [0, 1]; a whole of 0 or less counts as 1 byte.
double shareOf(std::int64_t part, std::int64_t whole)
{
    const double share = double(part) / double(std::max<std::int64_t>(whole, 1));
    return std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0.0;
}

// The collection's state while purgeable space is freed.
constexpr DoCollectionCurrentOperationState freeingUpOperationState = DoCollectionCurrentOperationState::freeingUp;

} // namespace

RadialController::RadialController(AnimController::Clock clock, QObject* parent)
    : QObject(parent)
    , m_rotationRadians(std::numbers::pi / 2)
    , m_rotationDegrees(90.0)
    , m_pAnimController(clock ? AnimController(std::move(clock)) : AnimController())
    , m_colorTables(RadialColors::Tables::build(
          saturationMin, saturationMax, brightnessMin, brightnessMax, RadialPalette::current().cRootColor1))
    , m_playSound([] { return RateDialogDefaults::standard().playSoundBySelection(); })
    , m_showHint([] { return RateDialogDefaults::standard().showHintForSelectedItem(); })
    , m_allowRemovingHidden([] { return RateDialogDefaults::standard().allowRemovingHiddenFiles(); })
{
}

RadialController::~RadialController()
{
    if (m_bgPanelAnimation)
        m_bgPanelAnimation->stop();
    m_pSelectedSectors.clear();
}

std::shared_ptr<VolumeFolderProtocol> RadialController::makeRoot(FolderSystemItem* folder)
{
    if (!folder)
        return {};
    return std::shared_ptr<VolumeFolderProtocol>(folder->ref(), static_cast<VolumeFolderProtocol*>(folder));
}

// MARK: wiring

void RadialController::setTreeController(std::weak_ptr<DiagramTreeController> treeController)
{
    m_pTreeController = std::move(treeController);
}

void RadialController::setRootListener(std::weak_ptr<DiagramRootListener> listener)
{
    m_rootListener = std::move(listener);
}

void RadialController::setHintPanel(std::weak_ptr<DiagramHintPanel> hintPanel)
{
    m_hintPanel = std::move(hintPanel);
}

void RadialController::setCollection(std::weak_ptr<DiagramCollection> collection)
{
    m_collection = std::move(collection);
}

void RadialController::setItemCommands(std::weak_ptr<DiagramItemCommands> commands)
{
    m_itemCommands = std::move(commands);
}

void RadialController::setCollectionActions(std::weak_ptr<DiagramCollectionActions> actions)
{
    m_collectionActions = std::move(actions);
    if (m_menuController)
        m_menuController->setCollection(m_collectionActions);
}

void RadialController::setFavorites(std::weak_ptr<DiagramFavorites> favorites)
{
    m_favorites = std::move(favorites);
    if (m_menuController)
        m_menuController->setFavoritesController(m_favorites);
}

void RadialController::setPurgeableSpaceCleaner(std::weak_ptr<PurgeableSpaceCleaner> cleaner)
{
    m_purgeableCleaner = std::move(cleaner);
    m_menuController.reset();
    if (const std::shared_ptr<PurgeableSpaceCleaner> purgeable = m_purgeableCleaner.lock())
        purgeable->setListener(weak_from_this());
}

void RadialController::setFreeingUpPurgeableSpaceLabel(FlashingLabel* label)
{
    m_freeingUpLabel = label;
}

FlashingLabel* RadialController::freeingUpPurgeableSpaceLabel() const
{
    return m_freeingUpLabel;
}

// MARK: context menu

DiagramContextMenuController& RadialController::menuController()
{
    if (!m_menuController) {
        m_menuController = std::make_unique<DiagramContextMenuController>(m_purgeableCleaner);
        m_menuController->setCollection(m_collectionActions);
        m_menuController->setFavoritesController(m_favorites);
        m_menuController->setListener(
            std::static_pointer_cast<DiagramContextMenuListener>(shared_from_this()));
    }
    return *m_menuController;
}

int RadialController::contextMenuContollerGetScanningState() const
{
    if (isSelectedScanningRoot())
        return scanningSelectedVolume;
    return isProcessingVolume() ? scanningOtherPath : notScanning;
}

void RadialController::contextMenuControllerDidClose()
{
    // Focus and hint follow the pointer again.
    if (RadialView* view = m_resultsRadialView) {
        const QPointF point = view->mapFromGlobal(QCursor::pos());
        if (view->rect().contains(point.toPoint()))
            operateMouseMoveFromRadialView(point);
        else
            mouseExited();
    }
}

void RadialController::showInFinder(const std::vector<SectorItem>& items)
{
    if (auto commands = itemCommands())
        commands->openFileItemsInFinder(items);
}

void RadialController::showInformationFor(const std::vector<SectorItem>& items)
{
    if (auto commands = itemCommands())
        commands->openItemInfoInFinder(items);
}

void RadialController::showQuickLookFor(const SectorItem& item)
{
    if (auto commands = itemCommands())
        commands->openQuickLookInFinder(item);
}

void RadialController::moveUpTo(FolderSystemItem* folder)
{
    if (folder)
        startDrillOutAnimation(folder);
}

void RadialController::goTo(const SectorItem& sector)
{
    if (FolderSystemItem* folder = sector.item() ? sector.item()->asFolder() : nullptr)
        startDrillInAnimation(folder, sector.subLevel(), sector.skAngle());
}

void RadialController::setPlaySoundSetting(std::function<bool()> playSound)
{
    m_playSound = std::move(playSound);
}

void RadialController::setHintAndHiddenSettings(
    std::function<bool()> showHint, std::function<bool()> allowRemovingHidden)
{
    m_showHint = std::move(showHint);
    m_allowRemovingHidden = std::move(allowRemovingHidden);
}

void RadialController::setVisibleSegment(std::function<int()> segment)
{
    m_visibleSegment = std::move(segment);
}

void RadialController::setScheduler(Scheduler* scheduler)
{
    m_scheduler = scheduler;
}

void RadialController::setView(RadialView* view)
{
    m_resultsRadialView = view;
    if (view)
        initRadialParameters(QRectF(view->rect()));
}

RadialView* RadialController::view() const
{
    return m_resultsRadialView;
}

AnimView* RadialController::animView() const
{
    return m_resultsRadialView ? m_resultsRadialView->animView() : nullptr;
}

void RadialController::setBackgroundPanel(QWidget* panel)
{
    bgPanel = panel;
}

QWidget* RadialController::backgroundPanel() const
{
    return bgPanel;
}

// MARK: geometry

void RadialController::viewFrameChanged()
{
    if (m_resultsRadialView)
        initRadialParameters(QRectF(m_resultsRadialView->rect()));
}

void RadialController::initRadialParameters(const QRectF& rect)
{
    m_Center = QPointF(rect.x() + rect.width() * 0.5, rect.y() + rect.height() * 0.5);
    const double radius = std::min(rect.width(), rect.height()) * 0.5 * 0.95;
    // The rings leave 5 % of the half-size free; a degenerate view has no rings.
    m_fullRadius = std::isfinite(radius) && radius > 0.0 ? float(radius) : 0.0f;
    initCountOfSublevels();
    invalidateLayout();
}

void RadialController::initCountOfSublevels()
{
    if (!m_pRoot)
        return;
    m_nSubLevels = RadialLevels::countSublevels(m_pRoot.get(), geometry(), m_pAnimController);
    invalidateLayout();
}

RadialGeometry RadialController::geometry() const
{
    RadialGeometry geometry;
    geometry.center = m_Center;
    geometry.fullRadius = m_fullRadius;
    geometry.subLevels = m_nSubLevels;
    geometry.totalSize = m_lTotalSize;
    geometry.rotationRadians = m_rotationRadians;
    geometry.rotationDegrees = m_rotationDegrees;
    return geometry;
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
    if (root.get() == m_pRoot.get() && !setAnyway)
        return;
    // A drill-in cut short makes its target the root before `root` replaces it.
    if (setAnyway && isDrillAnimating())
        stopDrillAnimation();
    // A free space still opening or closing belongs to the root that goes; its flag is set.
    m_freeSectorAnimation.reset();
    m_pRoot = std::move(root);
    if (auto listener = rootListener())
        listener->diagramDidTakeRoot(m_pRoot.get());
    ReinitRootParams();
    if (withRedraw)
        setNeedsDisplayRadialViewandSelection();
    if (auto listener = rootListener())
        listener->collectionUpdateState();
}

void RadialController::ReinitRootParams()
{
    const bool scanningRoot = isSelectedScanningRoot();
    if (auto listener = rootListener())
        listener->updateCollectionView(!m_pRoot || !m_pRoot->isScanned() || scanningRoot);
    if (m_pRoot) {
        m_bDrawFreeSector = m_pRoot->getUseFreeSector();
        m_lTotalSize = m_pRoot->getTheSize();
        AnimView* overlay = animView();
        if (scanningRoot) {
            // The rings fill the occupied part of the circle as the scan proceeds.
            m_lTotalSize = m_pRoot->getOccSize();
            if (overlay)
                overlay->showScanningAnimation(true);
            showPanelsForScanning(true);
            if (overlay)
                overlay->RecalcAnimationParameters();
        } else {
            if (overlay)
                overlay->showScanningAnimation(false);
            showPanelsForScanning(false);
        }
        updateSelection();
        m_dFullRatio = m_bDrawFreeSector ? m_pRoot->getFullRatio() : 1.0;
        // An empty or unreadable volume has no share to divide by.
        if (!std::isfinite(m_dFullRatio) || !(m_dFullRatio > 0.0))
            m_dFullRatio = 1.0;
        initCountOfSublevels();
    } else {
        // Nothing of a dropped root may stay behind to be drawn or hit.
        m_lTotalSize = 0;
        m_dFullRatio = 1.0;
        m_bDrawFreeSector = false;
        m_nSubLevels = 0;
        m_layout.clear();
    }
    invalidateLayout();
    applyRootForLists();
    cleanSector();
    cleanSelectedItems();
    m_pointer.refreshAfterRootChange();
    // The row still highlighted in a list finds its place in the new diagram.
    if (m_highlightedItem)
        setHiliteOnRadial(m_highlightedItem);
}

void RadialController::applyRootForLists()
{
    FolderSystemItem* folder = m_pRoot ? dynamic_cast<FolderSystemItem*>(m_pRoot->getObject()) : nullptr;
    if (auto listener = rootListener())
        listener->applyRootForLists(folder);
}

void RadialController::volumeWasRemoved(const QString& path)
{
    if (!m_pRoot)
        return;
    // The root may be a folder deep inside the volume's tree: its top folder tells the volume.
    FolderSystemItem* top = m_pRoot->getTopParent();
    // Volumes are known by their mount points' text.
    const QString rootPath = QFile::decodeName(top ? top->getFullPath() : m_pRoot->getFullPath());
    if (isSameOrBelow(rootPath, path))
        setRoot(nullptr);
}

void RadialController::UpdateRadialStructureDuringProcessByRoot(VolumeFolderProtocol* scanRoot)
{
    if (!m_pRoot || !scanRoot || m_pRoot->getObject() != scanRoot)
        return;
    // The total never shrinks during a scan.
    m_lTotalSize = std::max(m_lTotalSize, scanRoot->calculateTotalSize());
    initCountOfSublevels();
    setNeedsDisplayRadialViewandSelection();
    // A live resize keeps the hint hidden until it ends.
    if (!m_isLiveResizing)
        followPointerDuringScan();
    VolumeFolderProtocol* object = m_pRoot->getObject();
    if (auto listener = rootListener())
        listener->diagramScanProgressed(dynamic_cast<FolderSystemItem*>(object) ? object : m_pRoot.get());
}

void RadialController::followPointerDuringScan()
{
    // The pointed item and its hint follow the growing rings.
    RadialView* radialView = m_resultsRadialView;
    if (radialView && IsMouseOver::isMouseOverView(radialView)) {
        const QPointF local = radialView->mapFromGlobal(QCursor::pos());
        if (QRectF(radialView->rect()).contains(local))
            OperateMousePoint(local, nullptr);
    } else if (const FileSystemItem* pointed = m_pCurPointedSector.item().get()) {
        auto hintPanel = m_hintPanel.lock();
        const std::optional<QPointF> anchor = getRightPointerOfItemSector(pointed);
        if (hintPanel && anchor && radialView)
            hintPanel->ShowToolTipforItem(
                m_pCurPointedSector, radialView->mapToGlobal(anchor->toPoint()), 0.0f);
    }
}

bool RadialController::isSelectedScanningRoot() const
{
    if (!m_pRoot)
        return false;
    auto treeController = m_pTreeController.lock();
    if (!treeController)
        return false;
    const QString processing = treeController->getProcessingVol();
    return !processing.isEmpty() && QFile::encodeName(processing) == m_pRoot->getFullPath();
}

bool RadialController::isProcessingVolume() const
{
    auto treeController = m_pTreeController.lock();
    return treeController && treeController->isProcessing();
}

QString RadialController::getProcessingVol() const
{
    auto treeController = m_pTreeController.lock();
    return treeController ? treeController->getProcessingVol() : QString();
}

std::int64_t RadialController::getUnscannedScanningVolumeSize() const
{
    if (!m_pRoot)
        return 0;
    return std::max<std::int64_t>(m_pRoot->getOccSize() - m_pRoot->getChildrenCountedSize(), 0);
}

ItemRef RadialController::getItemByFilePath(const QByteArray& path) const
{
    if (const ItemRef& pointed = m_pCurPointedSector.item(); pointed && pointed->fullPath() == path)
        return pointed;
    for (const auto& sector : m_pSelectedSectors) {
        if (sector && sector->item() && sector->item()->fullPath() == path)
            return sector->item();
    }
    if (!m_pRoot)
        return {};
    FileSystemItem* item = m_pRoot->getItemByFilePath(path);
    return item ? item->ref() : ItemRef();
}

// MARK: overview

void RadialController::onPathComponentPressedWithUrl(const QUrl& url)
{
    if (!m_pRoot || !url.isLocalFile())
        return;
    QByteArray path = LocalPath::fromUrl(url);
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    for (FolderSystemItem* ancestor = m_pRoot->getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (ancestor->getFullPath() == path && ancestor->isDir() && !ancestor->isPack()) {
            startDrillOutAnimation(ancestor);
            return;
        }
    }
}

void RadialController::rightPanelStartScanSelectedItem()
{
    if (!m_pRoot || m_pRoot->isScanned())
        return;
    // The scan controller takes a folder as text, the way a picked folder comes.
    const QString path = QFile::decodeName(m_pRoot->getFullPath());
    if (path.isEmpty())
        return;
    if (auto treeController = m_pTreeController.lock())
        treeController->doScanFolder(path);
}

// MARK: scanning pulse

void RadialController::StartAnimation()
{
    m_bIsAnimating = true;
    m_pAnimController.initAnimation();
    if (AnimView* overlay = animView())
        overlay->StartAnimation();
    showPanelsForScanning(true);
}

void RadialController::StopAnimation()
{
    if (AnimView* overlay = animView())
        overlay->StopAnimation();
    m_pAnimController.stopAnimation();
    m_bIsAnimating = false;
    showPanelsForScanning(false);
}

void RadialController::showPanelsForScanning(bool scanning)
{
    const double target = scanning ? 0.0 : backgroundShownAlpha;
    if (m_bgPanelAlpha == target)
        return;
    m_bgPanelAlpha = target;
    if (!bgPanel)
        return;
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(bgPanel->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(bgPanel);
        effect->setOpacity(1.0);
        bgPanel->setGraphicsEffect(effect);
    }
    if (m_bgPanelAnimation)
        m_bgPanelAnimation->stop();
    auto* animation = new QPropertyAnimation(effect, "opacity", effect);
    animation->setDuration(backgroundFadeMilliseconds);
    animation->setEndValue(target);
    m_bgPanelAnimation = animation;
    // Shown again, the panel drops its effect: a lasting one paints the panel through an
    // offscreen copy on every repaint and fights the fades inside it over the painter. The
    // effect owns the animation, so it goes once the animation has finished.
    connect(animation, &QPropertyAnimation::finished, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                const bool fading
                    = m_bgPanelAnimation && m_bgPanelAnimation->state() == QAbstractAnimation::Running;
                if (bgPanel && !fading && m_bgPanelAlpha >= backgroundShownAlpha)
                    bgPanel->setGraphicsEffect(nullptr);
            },
            Qt::QueuedConnection);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// MARK: live resize

void RadialController::SuspendAnimation()
{
    if (!m_bIsAnimating)
        return;
    if (AnimView* overlay = animView())
        overlay->StopAnimation();
    showPanelsForScanning(false);
}

void RadialController::ResumeAnimation()
{
    AnimView* overlay = animView();
    if (!m_bIsAnimating || !overlay || overlay->isHidden() || !isSelectedScanningRoot())
        return;
    overlay->StartAnimation();
    showPanelsForScanning(true);
}

void RadialController::hideSelectionDuringLiveResize()
{
    m_isLiveResizing = true;
    hidePanel();
    if (AnimView* overlay = animView())
        overlay->HideSel();
}

void RadialController::showSelectionAfterLiveResize()
{
    m_isLiveResizing = false;
    if (m_highlightedItem)
        setHiliteOnRadial(m_highlightedItem);
    updateSelection();
}

void RadialController::resizePanelViewWillResize(QWidget&)
{
    hideSelectionDuringLiveResize();
}

void RadialController::resizePanelViewDidResize(QWidget&)
{
    showSelectionAfterLiveResize();
}

// MARK: sizes

bool RadialController::CanDrawItem(const FileSystemItem& item, int k) const
{
    return RadialLevels::canDrawItem(geometry(), item, k);
}

int RadialController::getMaxVisibleSublevelByMaxSizes(const std::int64_t* maxSizes) const
{
    return RadialLevels::getMaxVisibleSublevelByMaxSizes(geometry(), maxSizes);
}

int RadialController::getMaxVisibleSublevelOfItem(const FileSystemItem& item, int k) const
{
    return RadialLevels::getMaxVisibleSublevelOfItem(geometry(), item, k);
}

std::int64_t RadialController::getPrevSizesOfItem(
    const FileSystemItem& item, const VolumeFolderProtocol* top) const
{
    return RadialLevels::getPrevSizesOfItem(item, top);
}

// MARK: drawing

const RadialLayout& RadialController::layout()
{
    if (m_layoutValid)
        return m_layout;
    RadialLayoutBuilder::Options options;
    options.rootIsScanningVolume = m_pRoot && m_pRoot->isVol() && isSelectedScanningRoot();
    options.pointedItem = m_pCurPointedSector.item().get();
    options.pointedStart = m_pCurPointedSector.skAngleStorage();
    const RadialGeometry current = geometry();
    RadialLayoutBuilder(current, m_layout).build(m_pRoot.get(), options);
    m_layoutValid = true;
    return m_layout;
}

void RadialController::DrawRadialSructure(QPainter& painter)
{
    if (!m_pRoot)
        return;
    const RadialLayout& sectors = layout();
    const RadialGeometry current = geometry();
    const RadialPalette palette = RadialPalette::current();
    // During a drill the outer diagram fades under the moving subtree.
    const float alpha = isDrillAnimating() ? float(drillOuterAlpha()) : m_fDrawAlpha;
    RadialPainter(current, m_colorTables, palette, alpha).paint(painter, sectors, rootLook());
    if (isDrillAnimating())
        drawDrillAnimation(painter);
}

void RadialController::DrawRadialSructure(QImage& image)
{
    if (!m_pRoot)
        return;
    // During a drill this is the outer diagram at full opacity: the view fades it and draws
    // the moving subtree above it (drawDrillAnimation), so a frame paints no rings.
    const RadialLayout& sectors = layout();
    const RadialGeometry current = geometry();
    const RadialPalette palette = RadialPalette::current();
    RadialPainter(current, m_colorTables, palette, m_fDrawAlpha)
        .paint(image, sectors, rootLook(), m_centreImage);
}

RadialRootLook RadialController::rootLook() const
{
    RadialRootLook look;
    if (!m_pRoot)
        return look;
    look.present = true;
    look.collected = m_pRoot->isTopCollected();
    look.trash = m_pRoot->isTopTrashFlag();
    look.hidden = m_pRoot->isTopHiddenFlag();
    look.scanningVolume = m_pRoot->isVol() && isSelectedScanningRoot();
    look.notScannedFolder = m_pRoot->isNotScannedFolder();
    look.name = DisplayNameCacher::fileManagerDisplayName(QFile::decodeName(m_pRoot->getFullPath()));
    return look;
}

QRectF RadialController::diagramBounds() const
{
    // Outlines reach a little past the outer circle.
    const double reach = double(m_fullRadius) + 4.0;
    return QRectF(m_Center.x() - reach, m_Center.y() - reach, reach * 2, reach * 2);
}

void RadialController::setNeedsDisplayRadialViewandSelection()
{
    invalidateLayout();
    if (m_resultsRadialView)
        m_resultsRadialView->setNeedsDisplay();
    updateSelection();
}

void RadialController::updateSelection()
{
    if (AnimView* overlay = animView(); overlay && !m_isLiveResizing)
        overlay->updateSelection();
}

void RadialController::updateSelection(const QRectF& rect)
{
    if (AnimView* overlay = animView(); overlay && !m_isLiveResizing)
        overlay->updateSelection(rect);
}

// MARK: sectors

void RadialController::cleanSector()
{
    m_pCurPointedSector.cleanSector();
}

void RadialController::cleanSelectedItems()
{
    m_pSelectedSectors.clear();
}

// MARK: selection from the lists

bool RadialController::fillSectorItem(SectorItem& sector, const ItemRef& item) const
{
    sector.cleanSector();
    if (!m_pRoot || !item)
        return false;
    VolumeFolderProtocol* rootObject = m_pRoot->getObject();
    if (const FolderSystemItem* folder = item->asFolder(); folder && rootObject && rootObject->isMe(folder)) {
        sector.setItem(item);
        return true;
    }
    if (m_lTotalSize <= 0)
        return false;
    int ring = 1;
    for (const FolderSystemItem* parent = item->getParent();; parent = parent->getParent()) {
        if (!parent)
            return false;
        if (rootObject && rootObject->isMe(parent))
            break;
        ++ring;
    }
    sector.setItem(item);
    const double start = double(getPrevSizesOfItem(*item, m_pRoot.get())) / double(m_lTotalSize);
    sector.setSkAngle(std::isfinite(start) ? start : 0.0);
    // Deeper than the rings reach, or inside a folder too thin to draw, the sector sits on
    // the deepest ring its branch is drawn on, at the item's own start.
    const FileSystemItem* shown = item.get();
    while (ring > m_nSubLevels && ring >= 2) {
        --ring;
        shown = shown->getParent();
    }
    while (ring >= 2 && !CanDrawItem(*shown->getParent(), ring - 1)) {
        --ring;
        shown = shown->getParent();
    }
    sector.setSubLevel(ring);
    return true;
}

void RadialController::selectItems(const std::vector<ItemRef>& items, ListSource from)
{
    if (m_visibleSegment) {
        const int segment = m_visibleSegment();
        if ((segment == 0 && from != ListSource::ColumnBrowser)
            || (segment == 1 && from != ListSource::BiggestFiles))
            return;
    }
    m_pSelectedSectors.clear();
    VolumeFolderProtocol* rootObject = m_pRoot ? m_pRoot->getObject() : nullptr;
    for (const ItemRef& item : items) {
        if (!item || !item->getParent())
            continue;
        if (const FolderSystemItem* folder = item->asFolder();
            folder && rootObject && rootObject->isMe(folder))
            continue;
        auto sector = std::make_shared<SectorItem>();
        if (fillSectorItem(*sector, item))
            m_pSelectedSectors.push_back(std::move(sector));
    }
    updateSelection();
}

void RadialController::setHiliteOnRadial(const ItemRef& item)
{
    m_highlightedItem = item;
    if (m_isLiveResizing)
        return;
    const bool placed = fillSectorItem(m_pCurPointedSector, item);
    updateSelection();
    if (placed && item && m_showHint && m_showHint()) {
        const std::optional<QPointF> anchor = getRightPointerOfItemSector(item.get());
        auto hint = m_hintPanel.lock();
        if (!anchor || !m_resultsRadialView) {
            if (hint)
                hint->hidePanel();
            return;
        }
        if (hint)
            hint->ShowToolTipforItem(
                m_pCurPointedSector, m_resultsRadialView->mapToGlobal(anchor->toPoint()), 0.0f);
        return;
    }
    if (auto hint = m_hintPanel.lock())
        hint->hidePanel();
    if (!m_highlightedItem)
        return;
    // A row outside the shown root may get a place once the root or the sizes change.
    QPointer<RadialController> self(this);
    Scheduler& scheduler = m_scheduler ? *m_scheduler : Scheduler::mainQueue();
    scheduler.after(500, [self] {
        if (self && self->m_highlightedItem && !self->m_pCurPointedSector.item())
            self->setHiliteOnRadial(self->m_highlightedItem);
    });
}

void RadialController::recacSelItemsParameters()
{
    if (!m_pRoot)
        return;
    VolumeFolderProtocol* rootObject = m_pRoot->getObject();
    for (const auto& sector : m_pSelectedSectors) {
        const FileSystemItem* item = sector ? sector->item().get() : nullptr;
        if (!item)
            continue;
        const double start = m_lTotalSize > 0
            ? double(getPrevSizesOfItem(*item, m_pRoot.get())) / double(m_lTotalSize)
            : 0.0;
        sector->setSkAngle(std::isfinite(start) ? start : 0.0);
        int ring = 1;
        for (const FolderSystemItem* parent = item->getParent();
             parent && !(rootObject && rootObject->isMe(parent)); parent = parent->getParent())
            ++ring;
        sector->setSubLevel(ring);
    }
}

// MARK: updates after file operations

bool RadialController::updateAllAfterRemovingFiles(const QByteArrayList& paths)
{
    if (paths.isEmpty())
        return false;
    auto treeController = m_pTreeController.lock();
    bool rootRemoved = false;
    if (m_pRoot) {
        FolderSystemItem* top = m_pRoot->getTopParent();
        const QByteArray topPath = top ? top->getFullPath() : m_pRoot->getFullPath();
        if (paths.contains(topPath)) {
            // The whole scanned tree goes: the diagram and the lists let go of it first, so
            // nothing keeps pointing into it.
            rootRemoved = true;
            m_highlightedItem.reset();
            setRoot(nullptr);
        } else if (auto* object = dynamic_cast<FolderSystemItem*>(m_pRoot->getObject());
                   object && object != top) {
            // The parent of the highest removed folder on the root's branch becomes the root.
            FolderSystemItem* newRoot = nullptr;
            for (FolderSystemItem* folder = object; folder && folder != top; folder = folder->getParent()) {
                if (paths.contains(folder->getFullPath()))
                    newRoot = folder->getParent();
            }
            if (newRoot)
                setRoot(makeRoot(newRoot));
        }
    }
    m_pRemovingItems.clear();
    const bool changed
        = treeController && treeController->updateAllAfterRemovingFiles(paths, m_pRemovingItems);
    if (changed && !rootRemoved) {
        m_pSelectedSectors.clear();
        cleanSector();
        ReinitRootParams();
        setNeedsDisplayRadialViewandSelection();
    }
    return changed;
}

bool RadialController::updateAllAfterCreatingFiles(
    const std::vector<CopiedFileItem>& items, const QUrl& folder)
{
    if (items.empty())
        return false;
    auto treeController = m_pTreeController.lock();
    return treeController && treeController->updateAllAfterCreatingFiles(items, folder, m_pAddingItems);
}

void RadialController::beginCutAnimation()
{
    releaseRDAnimation();
    m_cutAnimation.reset();
    QPointer<RadialController> self(this);
    m_cutAnimation = std::make_unique<RDAnimation>(
        [self](double value) {
            if (self)
                self->updateCutAnimationValue(value);
        },
        [self] {
            if (self)
                self->stopCutAnimation();
        });
    m_cutAnimation->start();
}

void RadialController::startCutAnimation()
{
    beginCutAnimation();
    QEventLoop loop;
    QPointer<RDAnimation> animation(m_cutAnimation.get());
    QObject::connect(animation, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (animation && animation->isAnimating())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void RadialController::updateCutAnimationValue(double value)
{
    const double p = std::clamp(std::isfinite(value) ? value : 1.0, 0.0, 1.0);
    for (const ItemRef& cut : m_pRemovingItems) {
        FolderSystemItem* parent = cut ? cut->getParent() : nullptr;
        if (!parent)
            continue;
        const std::int64_t before = cut->gettotalsize();
        cut->setdrawkoef(1.0 - p);
        parent->decreaseTotalSize(before - cut->gettotalsize());
    }
    for (const ItemRef& cut : m_pAddingItems) {
        FolderSystemItem* parent = cut ? cut->getParent() : nullptr;
        if (!parent)
            continue;
        const std::int64_t before = cut->gettotalsize();
        cut->setdrawkoef(p);
        parent->increaseTotalSize(cut->gettotalsize() - before);
    }
    if (m_recoveryResultObject)
        m_recoveryResultObject->updateSizeWith(p);
    if (m_pRoot && m_pRoot->getTheSize() != m_lTotalSize)
        m_lTotalSize = m_pRoot->getTheSize();
    setNeedsDisplayRadialViewandSelection();
}

void RadialController::stopCutAnimation()
{
    for (const ItemRef& cut : m_pRemovingItems) {
        if (FolderSystemItem* parent = cut ? cut->getParent() : nullptr)
            parent->removeChild(cut.get());
    }
    m_pRemovingItems.clear();
    for (const ItemRef& cut : m_pAddingItems) {
        if (cut)
            cut->replaceToSuperItem();
    }
    m_pAddingItems.clear();
    applyRootForLists();
    setNeedsDisplayRadialViewandSelection();
    // The scan controller's header shows a size the animation has only now made final.
    if (const std::shared_ptr<DiagramTreeController> treeController = m_pTreeController.lock())
        treeController->fileOperationDidSettle();
    // The animation ends inside its own stop callback: it goes once that has returned.
    if (m_cutAnimation)
        m_cutAnimation.release()->deleteLater();
    if (const std::shared_ptr<RecoveryResultObject> recovery = std::exchange(m_recoveryResultObject, nullptr);
        recovery && recovery->completion())
        recovery->completion()();
}

void RadialController::releaseFileItem(const ItemRef& item)
{
    FolderSystemItem* parent = item ? item->getParent() : nullptr;
    if (!m_pRoot || !parent)
        return;
    std::shared_ptr<VolumeFolderProtocol> newRoot;
    if (const FolderSystemItem* folder = item->asFolder(); folder && m_pRoot->getObject()->isMe(folder))
        newRoot = makeRoot(parent);
    if (m_pCurPointedSector.item().get() == item.get())
        cleanSector();
    const auto selected = std::find_if(m_pSelectedSectors.rbegin(), m_pSelectedSectors.rend(),
        [&item](const auto& sector) { return sector && sector->item().get() == item.get(); });
    if (selected != m_pSelectedSectors.rend())
        m_pSelectedSectors.erase(std::next(selected).base());
    if (m_highlightedItem.get() == item.get())
        m_highlightedItem.reset();
    // The parent's totals drop by the item at once; `item` keeps the item alive meanwhile.
    parent->removeChildAndRecalc(item.get());
    if (newRoot) {
        setRoot(std::move(newRoot));
    } else {
        ReinitRootParams();
        setNeedsDisplayRadialViewandSelection();
    }
    refreshPointerAtCursor();
}

void RadialController::removeFileByItem(const ItemRef& item)
{
    if (!item)
        return;
    if (const std::shared_ptr<DiagramCollectionActions> actions = m_collectionActions.lock())
        actions->doDeleteItemsToTrash({ item });
}

void RadialController::updateRadialView()
{
    if (m_resultsRadialView)
        m_resultsRadialView->setNeedsDisplay();
}

// MARK: collecting from the diagram

bool RadialController::canObjectBeCollected(const FileSystemItem* item) const
{
    // A volume itself is never collected; what lies on it is.
    if (!item || item->isVol() || !item->isItemSelectable() || item->isUnscanned())
        return false;
    if (item->isInaccessible() || item->isPurgeable())
        return false;
    if (item->isTopHiddenFlag() && !(m_allowRemovingHidden && m_allowRemovingHidden()))
        return false;
    return true;
}

std::vector<ItemRef> RadialController::itemsToChangeSelection() const
{
    std::vector<ItemRef> items;
    auto collection = m_collection.lock();
    if (!collection)
        return items;
    for (ItemRef& item : collection->selectedListItems()) {
        if (canObjectBeCollected(item.get()))
            items.push_back(std::move(item));
    }
    return items;
}

bool RadialController::isAllItemsSelectedInArray(const std::vector<ItemRef>& items)
{
    return std::ranges::all_of(
        items, [](const ItemRef& item) { return !item || item->isCollected() || item->isTopCollected(); });
}

void RadialController::moveToCollection()
{
    auto collection = m_collection.lock();
    if (!collection)
        return;
    const std::vector<ItemRef> items = itemsToChangeSelection();
    if (isAllItemsSelectedInArray(items))
        collection->removeFromCollectionItems(items);
    else
        collection->addItemsToCollection(items);
}

void RadialController::selectDeselectCurrentPointedSector()
{
    const ItemRef item = m_pCurPointedSector.item();
    auto collection = m_collection.lock();
    if (!item || !collection || !canObjectBeCollected(item.get()))
        return;
    if (item->isCollected())
        collection->removeFromCollectionItems({ item });
    else
        collection->addItemsToCollection({ item });
}

bool RadialController::canSelectedBeCollected() const
{
    return std::ranges::any_of(m_pSelectedSectors,
        [this](const auto& sector) { return sector && canObjectBeCollected(sector->item().get()); });
}

bool RadialController::canPerformCollectionAction(CollectionAction action, const FileSystemItem* item) const
{
    if (!item || item->isVol())
        return false;
    return item->canPerformWithAction(action) && item->getParent();
}

bool RadialController::areSelectedFilesCanPerformAction(CollectionAction action) const
{
    if (canPerformCollectionAction(action, m_pCurPointedSector.item().get()))
        return true;
    return std::ranges::any_of(m_pSelectedSectors, [this, action](const auto& sector) {
        return sector && canPerformCollectionAction(action, sector->item().get());
    });
}

std::vector<ItemRef> RadialController::getSelectedItemsForAction(CollectionAction action) const
{
    std::vector<ItemRef> items;
    if (!areSelectedFilesCanPerformAction(action))
        return items;
    const ItemRef& pointed = m_pCurPointedSector.item();
    if (canPerformCollectionAction(action, pointed.get()))
        items.push_back(pointed);
    for (const auto& sector : m_pSelectedSectors) {
        const ItemRef& item = sector ? sector->item() : ItemRef();
        if (item && item.get() != pointed.get() && canPerformCollectionAction(action, item.get()))
            items.push_back(item);
    }
    return items;
}

// MARK: overlay

RadialFocusPainter::Root RadialController::focusRoot() const
{
    RadialFocusPainter::Root root;
    if (!m_pRoot)
        return root;
    root.look = rootLook();
    root.notScannedVolume = m_pRoot->isNotScannedVolume();
    // As the layout divides: a capacity below one byte counts as one.
    root.occupiedShare = shareOf(m_pRoot->getOccSize(), m_pRoot->getWholeItemSize());
    root.unscannedShare = shareOf(getUnscannedScanningVolumeSize(), m_pRoot->getOccSize());
    return root;
}

bool RadialController::DrawFocusItem(QPainter& painter)
{
    if (!m_pRoot || m_pCurPointedSector.isEmpty())
        return false;
    const RadialGeometry current = geometry();
    const RadialPalette palette = RadialPalette::current();
    const RadialFocusPainter::Root root = focusRoot();
    return RadialFocusPainter(current, m_colorTables, palette, root).paintFocus(painter, m_pCurPointedSector);
}

bool RadialController::DrawSelectedItem(QPainter& painter)
{
    if (m_pSelectedSectors.empty() || isSelectedScanningRoot())
        return false;
    const RadialGeometry current = geometry();
    const RadialPalette palette = RadialPalette::current();
    const RadialFocusPainter::Root root = focusRoot();
    return RadialFocusPainter(current, m_colorTables, palette, root)
        .paintSelection(painter, m_pSelectedSectors);
}

QRectF RadialController::overlayRect(const QRectF& sectorArea)
{
    if (sectorArea.isEmpty())
        return {};
    const double reach = RadialFocusPainter::reach;
    return sectorArea.adjusted(-reach, -reach, reach, reach);
}

// MARK: drill animations

bool RadialController::isRDAnimating() const
{
    return m_drillAnimator.isRDAnimating() || (m_cutAnimation && m_cutAnimation->isAnimating())
        || (m_freeSectorAnimation && m_freeSectorAnimation->isAnimating());
}

void RadialController::releaseRDAnimation()
{
    m_drillAnimator.releaseRDAnimation();
    // Dropped without its stop: whoever releases it sets the final state itself.
    m_freeSectorAnimation.reset();
}

void RadialController::startDrillInAnumation(FolderSystemItem* folder)
{
    if (folder)
        startDrillInAnimation(folder, 1, angleForItem(*folder));
}

// MARK: hit testing

SectorItem RadialController::getItemByPoint(QPointF point)
{
    if (!m_pRoot)
        return {};
    const RadialLayout& sectors = layout();
    const RadialGeometry current = geometry();
    return RadialHitTester(current, sectors).hit(point, m_pRoot);
}

SectorItem RadialController::getItemBySublevel(int k, double f)
{
    if (!m_pRoot)
        return {};
    const RadialLayout& sectors = layout();
    const RadialGeometry current = geometry();
    return RadialHitTester(current, sectors).hitOnRing(k, f, m_pRoot);
}

double RadialController::angleForItem(const FileSystemItem& item) const
{
    const FolderSystemItem* parent = item.getParent();
    if (!parent)
        return 0.0;
    std::int64_t before = 0;
    for (const FileSystemItem* sibling : parent->childrenArray()) {
        if (sibling == &item)
            return geometry().fractionOf(before);
        before += sibling->gettotalsize();
    }
    return 0.0;
}

QRectF RadialController::getBoundsOfItem(const SectorItem& sector) const
{
    if (!m_pRoot || sector.isEmpty())
        return {};
    const RadialGeometry current = geometry();
    const RadialFocusPainter::Root root = focusRoot();
    double start = sector.skAngle();
    double width = 1.0;
    int k = sector.subLevel();
    switch (sector.marker()) {
    case SectorMarker::Occupied:
        k = 1;
        start = 0.0;
        width = root.notScannedVolume ? root.occupiedShare : 1.0;
        break;
    case SectorMarker::Unscanned:
        k = 1;
        start = 1.0 - root.unscannedShare;
        width = root.unscannedShare;
        break;
    case SectorMarker::Free:
        k = 1;
        start = root.occupiedShare;
        width = 1.0 - root.occupiedShare;
        break;
    case SectorMarker::None:
        if (k > current.subLevels || k < 0)
            return {};
        if (k >= 1 && sector.item()) {
            width = current.fractionOf(sector.item()->gettotalsize());
        }
        break;
    }
    if (!(width > 0.0) || !std::isfinite(width) || !std::isfinite(start))
        return {};
    // The outline's own line reaches a tenth of a point beyond the sector.
    return current.sectorBounds(k, start, width).adjusted(-0.1, -0.1, 0.1, 0.1);
}

std::optional<QPointF> RadialController::getRightPointerOfItemSector(const FileSystemItem* item) const
{
    if (!item || !m_pRoot)
        return std::nullopt;
    const RadialGeometry current = geometry();
    const QPointF centre = current.center;
    const double radius = current.fullRadius;
    VolumeFolderProtocol* rootObject = m_pRoot->getObject();
    if (const FolderSystemItem* folder = item->asFolder(); folder && rootObject->isMe(folder))
        return QPointF(centre.x() + radius, centre.y());
    // The item's depth below the root, and the chain of its ancestors up to it.
    std::vector<const FileSystemItem*> chain { item };
    for (const FolderSystemItem* parent = item->getParent();; parent = parent->getParent()) {
        if (!parent)
            return std::nullopt;
        if (rootObject->isMe(parent))
            break;
        chain.push_back(parent);
    }
    const int n = current.subLevels;
    int d = int(chain.size());
    // On a ring not shown, the ancestor on the deepest shown ring stands for the item; inside
    // an undrawn folder, the highest undrawn folder does.
    while (d > n && d > 0)
        --d;
    while (d > 1 && !RadialLevels::canDrawItem(current, *chain[chain.size() - d + 1], d - 1))
        --d;
    const double s = current.fractionOf(RadialLevels::getPrevSizesOfItem(*item, m_pRoot.get()));
    const double w = current.fractionOf(item->gettotalsize());
    const double rho = current.rotationRadians;
    if (d < 1) {
        const float theta = float(rho - std::numbers::pi * (s + w));
        return current.pointAt(current.ringRadius(0), theta);
    }
    const float outer = current.ringRadius(d);
    const float inner = current.ringRadius(d - 1);
    const float middle = (outer + inner) * 0.5f;
    const float thetaStart = float(rho - 2 * std::numbers::pi * s);
    const float thetaEnd = float(rho - 2 * std::numbers::pi * (s + w));
    const float thetaMiddle = float(rho - 2 * std::numbers::pi * (s + w * 0.5));
    QPointF best = current.pointAt(middle, thetaStart);
    for (const QPointF candidate : { current.pointAt(middle, thetaEnd), current.pointAt(outer, thetaMiddle),
             current.pointAt(inner, thetaMiddle) }) {
        if (candidate.x() > best.x())
            best = candidate;
    }
    return best;
}

// MARK: pointer

void RadialController::setRotation(double radians)
{
    const double normalised = std::remainder(radians, 2 * std::numbers::pi);
    m_rotationRadians = std::isfinite(normalised) ? normalised : std::numbers::pi / 2;
    m_rotationDegrees = m_rotationRadians * 180.0 / std::numbers::pi;
}

void RadialController::setDrawFreeSector()
{
    if (!m_pRoot)
        return;
    m_bDrawFreeSector = !m_bDrawFreeSector;
    m_pRoot->setUseFreeSector(m_bDrawFreeSector);
    cleanSector();
    recacSelItemsParameters();
    hidePanel();
    releaseRDAnimation();
    QPointer<RadialController> self(this);
    m_freeSectorAnimation = std::make_unique<RDAnimation>(
        [self](double value) {
            if (self)
                self->updateFreeSectorAnimationValue(value);
        },
        [self] {
            if (self)
                self->stopFreeSectorAnimation();
        });
    m_freeSectorAnimation->start();
}

void RadialController::updateFreeSectorAnimationValue(double value)
{
    if (!m_pRoot)
        return;
    const double p = std::clamp(std::isfinite(value) ? value : 1.0, 0.0, 1.0);
    // The occupied share of the volume; an unknown capacity or an empty volume keeps the
    // full turn rather than dividing by zero.
    double f = m_pRoot->getFullRatio();
    if (!std::isfinite(f) || !(f > 0.0))
        f = 1.0;
    f = std::min(f, 1.0);
    m_dFullRatio = m_bDrawFreeSector ? f + (1.0 - p) * (1.0 - f) : f + (1.0 - f) * p;
    if (!(m_dFullRatio > 0.0))
        m_dFullRatio = 1.0;
    m_lTotalSize = std::int64_t(double(m_pRoot->getOccSize()) / m_dFullRatio);
    refreshPointerAtCursor();
    setNeedsDisplayRadialViewandSelection();
}

void RadialController::stopFreeSectorAnimation()
{
    if (m_pRoot)
        m_pRoot->setUseFreeSector(m_bDrawFreeSector);
    ReinitRootParams();
    refreshPointerAtCursor();
    setNeedsDisplayRadialViewandSelection();
    // The animation ends inside its own stop callback: it goes once that has returned.
    if (m_freeSectorAnimation)
        m_freeSectorAnimation.release()->deleteLater();
}

void RadialController::refreshPointerAtCursor()
{
    RadialView* radialView = m_resultsRadialView;
    if (!radialView || !radialView->isVisible())
        return;
    const QPointF local = radialView->mapFromGlobal(QCursor::pos());
    if (!QRectF(radialView->rect()).contains(local))
        return;
    QRectF changed;
    if (OperateMousePoint(local, &changed))
        updateSelection(overlayRect(changed));
}

// MARK: purgeable space and the collection's commands

void RadialController::purgeableSpaceCleanerStateChanged(bool processing)
{
    FlashingLabel* label = m_freeingUpLabel;
    if (!label)
        return;
    if (processing) {
        label->configureWith(int(freeingUpOperationState));
        label->show();
    } else {
        label->configureWith(0);
        label->hide();
    }
}

void RadialController::purgeableSpaceCleanerNotifyAboutPerformRecovery(
    std::shared_ptr<RecoveryResultObject> result)
{
    if (!result)
        return;
    m_recoveryResultObject = std::move(result);
    beginCutAnimation();
}

FileSystemItem* RadialController::purgeableSpaceCleanerRequestItemForSelectedVolume()
{
    if (!m_pRoot)
        return nullptr;
    auto* volume = dynamic_cast<VolumeSystemItem*>(m_pRoot->getObject());
    return volume ? volume->purgeableSpaceItem() : nullptr;
}

void RadialController::doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState state)
{
    configureFreeingUpPurgeableSpaceLabelWith(state);
}

void RadialController::onCollectionWillShowReviewWindow()
{
    hidePanel();
}

void RadialController::configureFreeingUpPurgeableSpaceLabelWith(DoCollectionCurrentOperationState state)
{
    FlashingLabel* label = m_freeingUpLabel;
    // The label keeps the state it shows as its raw value.
    const auto oldState = DoCollectionCurrentOperationState(label ? label->currentState() : 0);
    if (label)
        label->configureWith(int(state));
    if (!PurgeableSpaceCleaner::needUpdatePurgeableSpaceWithOldState(oldState, state))
        return;
    // A finished move, removal or copy changed what the volume can purge.
    if (const std::shared_ptr<PurgeableSpaceCleaner> purgeable = m_purgeableCleaner.lock();
        purgeable && m_pRoot)
        purgeable->updateValueFor(dynamic_cast<FileSystemItem*>(m_pRoot->getObject()));
}
