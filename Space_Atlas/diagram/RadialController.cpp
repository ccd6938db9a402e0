#include "Space_Atlas/diagram/RadialController.h"

#include "Space_Atlas/diagram/DiagramRootListener.h"
#include "Space_Atlas/diagram/DiagramTreeController.h"
#include "Space_Atlas/diagram/RadialLayoutBuilder.h"
#include "Space_Atlas/diagram/RadialLevels.h"
#include "Space_Atlas/diagram/RadialPainter.h"
#include "Space_Atlas/diagram/RadialPalette.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "foundation/DisplayNameCacher.h"

#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPainter>
#include <QPropertyAnimation>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

constexpr float saturationMin = 0.9f;
constexpr float saturationMax = 1.0f;
constexpr float brightnessMin = 1.0f;
constexpr float brightnessMax = 1.0f;
constexpr double backgroundShownAlpha = 0.9999;
constexpr int backgroundFadeMilliseconds = 250;

// The lock under which the scanning core links items and changes totals; none for a row.
std::unique_lock<std::recursive_mutex> lockTreeOf(const VolumeFolderProtocol* root)
{
    if (root) {
        if (FolderSystemItem* top = root->getTopParent())
            return std::unique_lock(top->tree().totalsLock());
    }
    return {};
}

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

QString pathWithoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

RadialController::RadialController(AnimController::Clock clock, QObject* parent)
    : QObject(parent)
    , m_rotationRadians(std::numbers::pi / 2)
    , m_rotationDegrees(90.0)
    , m_pAnimController(clock ? AnimController(std::move(clock)) : AnimController())
    , m_colorTables(RadialColors::Tables::build(
          saturationMin, saturationMax, brightnessMin, brightnessMax, RadialPalette::current().cRootColor1))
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

void RadialController::setBackgroundPanel(QWidget* panel)
{
    bgPanel = panel;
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
    auto lock = lockTreeOf(m_pRoot.get());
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
    // Joins here: a running drill animation is stopped first when forced (drill animations).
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
        auto lock = lockTreeOf(m_pRoot.get());
        m_bDrawFreeSector = m_pRoot->getUseFreeSector();
        m_lTotalSize = m_pRoot->getTheSize();
        if (scanningRoot) {
            // The rings fill the occupied part of the circle as the scan proceeds.
            m_lTotalSize = m_pRoot->getOccSize();
            // Joins here: the scanning pulse is shown and restarted for the size (overlay layers).
            showPanelsForScanning(true);
        } else {
            // Joins here: the scanning pulse is hidden (overlay layers).
            showPanelsForScanning(false);
        }
        // Joins here: the selection layer redraws (overlay layers).
        m_dFullRatio = m_bDrawFreeSector ? m_pRoot->getFullRatio() : 1.0;
        if (!std::isfinite(m_dFullRatio))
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
    // Joins here: the pointer is evaluated again at its current place (pointer interaction),
    // and the item highlighted from a list is highlighted again (selection from the lists).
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
    const QString rootPath = top ? top->getFullPath() : m_pRoot->getFullPath();
    if (isSameOrBelow(rootPath, path))
        setRoot(nullptr);
}

void RadialController::UpdateRadialStructureDuringProcessByRoot(VolumeFolderProtocol* scanRoot)
{
    if (!m_pRoot || !scanRoot || m_pRoot->getObject() != scanRoot)
        return;
    {
        auto lock = lockTreeOf(m_pRoot.get());
        // The total never shrinks during a scan.
        m_lTotalSize = std::max(m_lTotalSize, scanRoot->calculateTotalSize());
        initCountOfSublevels();
    }
    setNeedsDisplayRadialViewandSelection();
    // Joins here: the pointed item and its hint follow the growing rings (pointer
    // interaction, hint panel).
    VolumeFolderProtocol* object = m_pRoot->getObject();
    if (auto listener = rootListener())
        listener->diagramScanProgressed(dynamic_cast<FolderSystemItem*>(object) ? object : m_pRoot.get());
}

bool RadialController::isSelectedScanningRoot() const
{
    if (!m_pRoot)
        return false;
    auto treeController = m_pTreeController.lock();
    if (!treeController)
        return false;
    const QString processing = treeController->getProcessingVol();
    return !processing.isEmpty() && processing == m_pRoot->getFullPath();
}

std::int64_t RadialController::getUnscannedScanningVolumeSize() const
{
    if (!m_pRoot)
        return 0;
    auto lock = lockTreeOf(m_pRoot.get());
    return std::max<std::int64_t>(m_pRoot->getOccSize() - m_pRoot->getChildrenCountedSize(), 0);
}

ItemRef RadialController::getItemByFilePath(const QString& path) const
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
    const QString path = pathWithoutTrailingSlash(url.toLocalFile());
    for (FolderSystemItem* ancestor = m_pRoot->getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (ancestor->getFullPath() == path && ancestor->isDir() && !ancestor->isPack()) {
            startDrillOutAnimation(ancestor);
            return;
        }
    }
}

void RadialController::startDrillOutAnimation(FolderSystemItem* target)
{
    // Joins here: the animated drill-out (drill animations) ends with this same root change.
    setRoot(makeRoot(target), false, true);
}

void RadialController::rightPanelStartScanSelectedItem()
{
    if (!m_pRoot || m_pRoot->isScanned())
        return;
    const QString path = m_pRoot->getFullPath();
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
    // Joins here: the pulse of the overlay view starts (overlay layers).
    showPanelsForScanning(true);
}

void RadialController::StopAnimation()
{
    // Joins here: the pulse of the overlay view stops (overlay layers).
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
    animation->start(QAbstractAnimation::DeleteWhenStopped);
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
    auto lock = lockTreeOf(m_pRoot.get());
    return RadialLevels::getMaxVisibleSublevelOfItem(geometry(), item, k);
}

std::int64_t RadialController::getPrevSizesOfItem(
    const FileSystemItem& item, const VolumeFolderProtocol* top) const
{
    auto lock = lockTreeOf(m_pRoot.get());
    return RadialLevels::getPrevSizesOfItem(item, top);
}

// MARK: drawing

const RadialLayout& RadialController::layout()
{
    if (m_layoutValid)
        return m_layout;
    auto lock = lockTreeOf(m_pRoot.get());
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
    // Joins here: while a drill animation runs, its frame is drawn instead (drill animations).
    const RadialLayout& sectors = layout();
    const RadialGeometry current = geometry();
    const RadialPalette palette = RadialPalette::current();
    RadialPainter(current, m_colorTables, palette, m_fDrawAlpha).paint(painter, sectors, rootLook());
}

void RadialController::DrawRadialSructure(QImage& image)
{
    if (!m_pRoot)
        return;
    // Joins here: while a drill animation runs, its frame is drawn instead (drill animations).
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
    look.name = DisplayNameCacher::fileManagerDisplayName(m_pRoot->getFullPath());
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
    // Joins here: the selection layer redraws (overlay layers).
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
