/*
 * Translates tree items into places in the diagram: a start on the turn, a ring, a bounding
 * rectangle or an anchor point. Ring 0 is the centre disc and ring 1 holds the root's children, so
 * an item's ring is the number of parent steps up to the root. The geometry is read from the scene
 * at each call, while the preceding sizes are tied to the root present at construction, so an
 * instance should be used with one root and not outlive its scene.
 */
#include "Space_Atlas/diagram/RadialSectorPlaces.h"

#include "Space_Atlas/diagram/RadialLevels.h"
#include "Space_Atlas/diagram/RadialScene.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A ratio of two sizes in [0, 1]; a whole of 0 or less counts as 1 byte.
double shareOf(std::int64_t part, std::int64_t whole)
{
    // 50 of 200 gives 0.25, and 300 of 200 is held at 1, so a part that outgrows its whole cannot
    // pass a full turn.
    const double share = double(part) / double(std::max<std::int64_t>(whole, 1));
    return std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0.0;
}

} // namespace

RadialSectorPlaces::RadialSectorPlaces(const RadialScene& scene)
    : m_scene(scene)
    , m_preceding(scene.root())
{
}

RadialFocusPainter::Root RadialSectorPlaces::overlayRoot(const RadialRootLook& look) const
{
    RadialFocusPainter::Root root;
    const VolumeFolderProtocol* rootItem = m_scene.root();
    if (!rootItem)
        return root;
    root.look = look;
    root.notScannedVolume = rootItem->isNotScannedVolume();
    // As the layout divides: a capacity below one byte counts as one.
    root.occupiedShare = shareOf(rootItem->getOccSize(), rootItem->getWholeItemSize());
    // This is a share of the occupied size, not of the whole volume as the line above.
    root.unscannedShare = shareOf(m_scene.unscannedSize(), rootItem->getOccSize());
    return root;
}

double RadialSectorPlaces::angleForItem(const FileSystemItem& item) const
{
    const FolderSystemItem* parent = item.getParent();
    if (!parent)
        return 0.0;
    // Adds up the siblings listed before the item: after sizes 100 and 300 the third child starts
    // at the fraction of 400. The offset is counted within the parent alone, and an item missing
    // from its parent's list gives 0, like a first child.
    std::int64_t before = 0;
    for (const FileSystemItem* sibling : parent->childrenArray()) {
        if (sibling == &item)
            return m_scene.geometry().fractionOf(before);
        before += sibling->gettotalsize();
    }
    return 0.0;
}

QRectF RadialSectorPlaces::getBoundsOfItem(const SectorItem& sector) const
{
    if (!m_scene.root() || sector.isEmpty())
        return {};
    const RadialGeometry current = m_scene.geometry();
    const RadialFocusPainter::Root root = overlayRoot({});
    double start = sector.skAngle();
    // The full turn stays in force for the centre disc and for a sector without an item.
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
        // The uncounted part closes the turn: a share of 0.2 runs from 0.8 to 1.
        start = 1.0 - root.unscannedShare;
        width = root.unscannedShare;
        break;
    case SectorMarker::Free:
        k = 1;
        // Free space begins where the occupied part ends: with 0.75 occupied it starts at 0.75 and
        // is 0.25 wide.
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
    // A sector of no width has no outline, and the negated test catches NaN as well.
    if (!(width > 0.0) || !std::isfinite(width) || !std::isfinite(start))
        return {};
    // The outline's own line reaches a tenth of a point beyond the sector.
    return current.sectorBounds(k, start, width).adjusted(-0.1, -0.1, 0.1, 0.1);
}

std::optional<QPointF> RadialSectorPlaces::getRightPointerOfItemSector(const FileSystemItem* item) const
{
    VolumeFolderProtocol* rootItem = m_scene.root();
    if (!item || !rootItem)
        return std::nullopt;
    const RadialGeometry current = m_scene.geometry();
    const QPointF centre = current.center;
    const double radius = current.fullRadius;
    VolumeFolderProtocol* rootObject = rootItem->getObject();
    // The root has no sector of its own, so the rightmost point of the outer circle stands for it.
    if (const FolderSystemItem* folder = item->asFolder(); folder && rootObject->isMe(folder))
        return QPointF(centre.x() + radius, centre.y());
    // The item's depth below the root, and the chain of its ancestors up to it.
    std::vector<const FileSystemItem*> chain { item };
    for (const FolderSystemItem* parent = item->getParent();; parent = parent->getParent()) {
        // Running out of parents means that the item does not lie below the shown root, so there
        // is no point to give.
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
    // The chain runs from the item up to the root's child, so the entry at size - d + 1 is the
    // ancestor on ring d - 1. For a chain of 3 and d = 3 that is entry 1, the item's parent. If it
    // cannot be drawn, the search moves one ring inwards.
    while (d > 1 && !RadialLevels::canDrawItem(current, *chain[chain.size() - d + 1], d - 1))
        --d;
    // Start and width stay the item's own even when an ancestor's ring is used, so the point still
    // lies in the item's direction.
    const double s = current.fractionOf(m_preceding.of(*item));
    const double w = current.fractionOf(item->gettotalsize());
    const double rho = current.rotationRadians;
    if (d < 1) {
        const float theta = float(rho - std::numbers::pi * (s + w));
        return current.pointAt(current.ringRadius(0), theta);
    }
    const float outer = current.ringRadius(d);
    const float inner = current.ringRadius(d - 1);
    const float middle = (outer + inner) * 0.5f;
    // Angles fall as shares grow: with the rotation at a quarter turn, a start of 0.25 gives angle
    // 0, pointing right.
    const float thetaStart = float(rho - 2 * std::numbers::pi * s);
    const float thetaEnd = float(rho - 2 * std::numbers::pi * (s + w));
    const float thetaMiddle = float(rho - 2 * std::numbers::pi * (s + w * 0.5));
    // The candidates are the middles of the two straight edges and of the two arcs; the one
    // furthest right wins.
    QPointF best = current.pointAt(middle, thetaStart);
    for (const QPointF candidate : { current.pointAt(middle, thetaEnd), current.pointAt(outer, thetaMiddle),
             current.pointAt(inner, thetaMiddle) }) {
        if (candidate.x() > best.x())
            best = candidate;
    }
    return best;
}

bool RadialSectorPlaces::fillSectorItem(SectorItem& sector, const ItemRef& item) const
{
    // Cleared first, so that a false return does not leave the previous item's place in the
    // sector.
    sector.cleanSector();
    VolumeFolderProtocol* rootItem = m_scene.root();
    if (!rootItem || !item)
        return false;
    VolumeFolderProtocol* rootObject = rootItem->getObject();
    if (const FolderSystemItem* folder = item->asFolder(); folder && rootObject && rootObject->isMe(folder)) {
        // For the root only the item is set; angle and ring stay as the clearing left them.
        sector.setItem(item);
        return true;
    }
    const std::int64_t total = m_scene.totalSize();
    if (total <= 0)
        return false;
    int ring = 1;
    for (const FolderSystemItem* parent = item->getParent();; parent = parent->getParent()) {
        if (!parent)
            return false;
        if (rootObject && rootObject->isMe(parent))
            break;
        ++ring;
    }
    // Filled only after the walk has reached the root, so an item outside the shown tree leaves
    // the sector cleared.
    sector.setItem(item);
    const double start = double(m_preceding.of(*item)) / double(total);
    sector.setSkAngle(std::isfinite(start) ? start : 0.0);
    // Deeper than the rings reach, or inside a folder too thin to draw, the sector sits on
    // the deepest ring its branch is drawn on, at the item's own start.
    const RadialGeometry current = m_scene.geometry();
    const FileSystemItem* shown = item.get();
    // The ring and the shown ancestor move together, which keeps that ancestor at depth `ring`. An
    // item on ring 5 with 3 rings drawn ends on ring 3 with its grandparent. Ring 1 is the lowest
    // result, even when no rings are drawn.
    while (ring > current.subLevels && ring >= 2) {
        --ring;
        shown = shown->getParent();
    }
    // From ring 2 on, the parent lies below the root, so it exists and its own ring is ring - 1.
    while (ring >= 2 && !RadialLevels::canDrawItem(current, *shown->getParent(), ring - 1)) {
        --ring;
        shown = shown->getParent();
    }
    sector.setSubLevel(ring);
    return true;
}

// Gives the item its true depth, where fillSectorItem() moves it to a drawn ring. An item on ring
// 4 keeps ring 4 while 2 rings are drawn, and getBoundsOfItem() then returns an empty rectangle
// for it unless it carries a marker.
void RadialSectorPlaces::placeOnOwnRing(SectorItem& sector) const
{
    VolumeFolderProtocol* rootItem = m_scene.root();
    const FileSystemItem* item = sector.item().get();
    if (!rootItem || !item)
        return;
    VolumeFolderProtocol* rootObject = rootItem->getObject();
    const std::int64_t total = m_scene.totalSize();
    // Without a total there is nothing to divide by, so the sector starts at 0 instead of being
    // refused.
    const double start
        = total > 0 ? double(m_preceding.of(*item)) / double(total) : 0.0;
    sector.setSkAngle(std::isfinite(start) ? start : 0.0);
    // The count also ends where the parents run out, so an item outside the shown root gets its
    // depth in its own tree.
    int ring = 1;
    for (const FolderSystemItem* parent = item->getParent();
         parent && !(rootObject && rootObject->isMe(parent)); parent = parent->getParent())
        ++ring;
    sector.setSubLevel(ring);
}
