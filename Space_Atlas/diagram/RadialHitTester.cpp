/*
 * Maps a widget point to the sector laid out there. The distance from the centre gives the ring
 * and the angle gives the fraction; hitOnRing then searches that ring of the layout and returns an
 * item, a row or a marker. The search relies on each ring being ordered by start, and on geometry
 * and layout belonging to the same build.
 */
#include "Space_Atlas/diagram/RadialHitTester.h"

#include "Space_Atlas/diagram/RadialRingTable.h"
#include "Space_Atlas/diagram/RadialSizeThresholds.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

SectorItem sectorOf(ItemRef item, int k, double start)
{
    SectorItem sector;
    sector.setItem(std::move(item));
    sector.setSubLevel(k);
    sector.setSkAngle(start);
    return sector;
}

} // namespace

// Both arguments are kept by reference, so they must outlive the tester.
RadialHitTester::RadialHitTester(const RadialGeometry& geometry, const RadialLayout& layout)
    : m_geometry(geometry)
    , m_layout(layout)
{
}

double RadialHitTester::fractionAt(QPointF point) const
{
    // The widget's y axis points down, the diagram's up.
    const double theta = std::atan2(m_geometry.center.y() - point.y(), point.x() - m_geometry.center.x());
    const double f = (m_geometry.rotationRadians - theta) / (2 * std::numbers::pi);
    if (!std::isfinite(f))
        return 0.0;
    // Wraps negative angles into the turn. With the rotation at 90 degrees, a point straight right
    // of the centre gives 0.25, and one straight left gives -0.25, which becomes 0.75.
    return f - std::floor(f);
}

int RadialHitTester::ringAt(QPointF point) const
{
    const int n = m_geometry.subLevels;
    // The ring count picks a row of the table, so it is checked against rowCount first; the
    // negated radius test rejects NaN as well as 0.
    if (n < 0 || n >= RadialRingTable::rowCount || !(m_geometry.fullRadius > 0.0f))
        return -1;
    const double r = std::hypot(point.x() - m_geometry.center.x(), point.y() - m_geometry.center.y())
        / double(m_geometry.fullRadius);
    for (int k = 0; k <= n; ++k) {
        // The first radius that reaches the point wins, so a point exactly on a boundary belongs
        // to the inner ring.
        if (r <= double(RadialRingTable::fraction(n, k)))
            return k;
    }
    return -1;
}

SectorItem RadialHitTester::hit(QPointF point, const std::shared_ptr<VolumeFolderProtocol>& root) const
{
    if (!root)
        return {};
    const int k = ringAt(point);
    if (k < 0)
        return {};
    return hitOnRing(k, fractionAt(point), root);
}

SectorItem RadialHitTester::hitOnRing(
    int k, double f, const std::shared_ptr<VolumeFolderProtocol>& root) const
{
    if (!root || k < 0 || k >= RadialRingTable::rowCount)
        return {};
    // The centre disc has no sectors in the layout and answers for the root at any fraction: as an
    // item if its object is a folder, otherwise as a row.
    if (k == 0) {
        SectorItem centre;
        if (auto* folder = dynamic_cast<FolderSystemItem*>(root->getObject()))
            centre.setItem(folder->ref());
        else
            centre.setRow(root);
        return centre;
    }
    // Sectors lie in increasing order of their start on every ring.
    const std::vector<RadialSector>& ring = m_layout.rings[k];
    // Finds the first sector starting after f; the one before it is the candidate. With starts 0,
    // 0.4 and 0.7 and f = 0.5 that is the sector at 0.4, and it is hit only if its width exceeds
    // 0.1, as there may be a gap behind it.
    auto after = std::upper_bound(ring.begin(), ring.end(), f,
        [](double value, const RadialSector& sector) { return value < sector.start; });
    if (after == ring.begin())
        return {};
    const RadialSector& sector = *std::prev(after);
    if (!(f < sector.start + sector.width))
        return {};
    // Marker sectors are laid out without an item, so they have to be answered before the item
    // test.
    if (sector.marker != SectorMarker::None) {
        SectorItem marker;
        marker.setMarker(sector.marker);
        marker.setSubLevel(k);
        marker.setSkAngle(sector.start);
        return marker;
    }
    if (!sector.item)
        return {};
    if (sector.remainder)
        return itemInRemainder(sector, k, f);
    return sectorOf(sector.item->ref(), k, sector.start);
}

SectorItem RadialHitTester::itemInRemainder(const RadialSector& remainder, int k, double f) const
{
    // The remainder begins at the folder's first child too small for the ring (with at least
    // one byte); its children keep their own arcs from there on.
    auto children = remainder.item->childrenArray();
    const RadialSizeThresholds thresholds(m_geometry);
    // This test must match the one by which the layout builder starts a remainder, or the
    // positions below shift against the drawing.
    auto first = std::find_if(children.begin(), children.end(), [&](const FileSystemItem* child) {
        const std::int64_t size = child->gettotalsize();
        return size >= 1 && !thresholds.passes(k, size);
    });
    double position = remainder.start;
    for (auto child = first; child != children.end(); ++child) {
        const std::int64_t size = (*child)->gettotalsize();
        if (size < 1)
            continue;
        const double width = m_geometry.fractionOf(size);
        // With a total of 1000 and a remainder from 0.5, children of 4 and 3 bytes cover 0.5 to
        // 0.504 and 0.504 to 0.507, so f = 0.505 finds the second. The result carries the child's
        // own start, not the remainder's.
        if (f >= position && f < position + width)
            return sectorOf((*child)->ref(), k, position);
        position += width;
    }
    return {};
}
