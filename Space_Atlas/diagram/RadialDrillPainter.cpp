/*
 * Draws one frame of a drill by blending each sector between its place in the outer diagram and
 * its place in the folder's own. The walk over the subtree carries two running positions: s in the
 * diagram where the move begins and e in the one where it ends. movingSector() derives the current
 * shape from s alone, while ringColour() uses both to blend the hue. A sector too thin to show
 * reports failure, which makes a sorted folder's walk close with one remainder sector and its
 * special items. The centre disc and its label are painted last.
 */
#include "Space_Atlas/diagram/RadialDrillPainter.h"

#include "Space_Atlas/diagram/AnimController.h"
#include "Space_Atlas/diagram/RadialLevels.h"
#include "Space_Atlas/diagram/RadialPalette.h"
#include "Space_Atlas/diagram/RadialRingTable.h"
#include "Space_Atlas/scan/FolderSystemItem.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double lineWidth = 0.2;
// The folder's name shows in the last tenth of a drill-in and the first tenth of a drill-out.
constexpr double labelFadeSpan = 0.1;

float lerp(float from, float to, double t)
{
    return float(from + (to - from) * t);
}

} // namespace

// m_share is the folder's part of the outer turn: a size of 200 under a divisor of 1000 gives 0.2.
// The size is raised to at least 1, because movingSector() divides by the share.
RadialDrillPainter::RadialDrillPainter(const RadialGeometry& outer, const RadialDrillState& drill,
    const RadialColors::Tables& tables, const RadialPalette& palette, const RadialRootLook& folderLook)
    : m_outer(outer)
    , m_folder(outer)
    , m_drill(drill)
    , m_tables(tables)
    , m_palette(palette)
    , m_folderLook(folderLook)
    , m_t(std::clamp(drill.m_drillAnimation, 0.0, 1.0))
    , m_share(double(std::max<std::int64_t>(drill.m_drTotalSize, 1)) / double(outer.divisor()))
{
    // m_folder keeps the outer centre, radius and rotation; with its own ring count and total, its
    // fractionOf() gives shares of the folder instead of the outer root.
    m_folder.subLevels = drill.m_drSubLevels;
    m_folder.totalSize = std::max<std::int64_t>(drill.m_drTotalSize, 1);
}

int RadialDrillPainter::ringCountOfFolder(
    const FolderSystemItem& folder, const RadialGeometry& outer, std::int64_t size)
{
    RadialGeometry geometry = outer;
    // Measured against the folder's own size, because its sectors are widest when it fills the
    // whole turn.
    geometry.totalSize = std::max<std::int64_t>(size, 1);
    // The folder's own diagram grows no slower than a finished one.
    AnimController unlimited;
    return RadialLevels::countSublevels(&folder, geometry, unlimited);
}

double RadialDrillPainter::startWidth(std::int64_t size) const
{
    // With a folder of 200 in an outer total of 1000, a child of 50 starts a drill-in at 0.05 and
    // ends it at 0.25; a drill-out swaps the two.
    return isDrillIn() ? m_outer.fractionOf(size) : m_folder.fractionOf(size);
}

double RadialDrillPainter::endWidth(std::int64_t size) const
{
    return isDrillIn() ? m_folder.fractionOf(size) : m_outer.fractionOf(size);
}

std::optional<RadialMovingSector> RadialDrillPainter::movingSector(
    int L, double s, double d, RadialColorFlag flag) const
{
    // Rings past the folder's own count have no place in its diagram, so they are not drawn at any
    // progress.
    if (m_outer.totalSize < 1 || L < 0 || L > m_drill.m_drSubLevels)
        return std::nullopt;
    const int n = m_outer.subLevels;
    const int folderRows = m_drill.m_drSubLevels;
    const float radius = m_outer.fullRadius;
    // The ring's radii in the folder's diagram and in the outer one, where the folder sits
    // m_drRootSubLevel rings out; rings beyond the outer diagram lie on its outer edge.
    const float folderInner = L == 0 ? 0.0f : radius * RadialRingTable::fraction(folderRows, L - 1);
    const float folderOuter = radius * RadialRingTable::fraction(folderRows, L);
    const int outerRing = m_drill.m_drRootSubLevel + L;
    // Equal radii give a ring with no thickness. With 5 outer rings and the folder on ring 3, its
    // ring 2 falls on ring 5 and is real, while its ring 3 would be ring 6 and grows from the
    // edge.
    float outerInner = radius * RadialRingTable::fraction(n, n);
    float outerOuter = outerInner;
    if (outerRing <= n) {
        outerInner = radius * RadialRingTable::fraction(n, std::max(outerRing - 1, 0));
        outerOuter = radius * RadialRingTable::fraction(n, outerRing);
    }
    const double t = m_t;
    const double k = m_share;
    const double S = m_drill.m_drRootSkAngle;
    RadialMovingSector sector;
    if (isDrillIn()) {
        sector.inner = lerp(outerInner, folderInner, t);
        sector.outer = lerp(outerOuter, folderOuter, t);
        // s is an outer position here, and (s - S) / k is the same place in the folder's turn.
        // With S = 0.3 and k = 0.2, a sector at 0.35 of width 0.05 ends at 0.25 with width 0.25;
        // halfway it is at 0.3 with width 0.15.
        sector.start = s * (1 - t) + t * (s - S) / k;
        sector.width = d * (1 - t) + t * d / k;
    } else {
        sector.inner = lerp(folderInner, outerInner, t);
        sector.outer = lerp(folderOuter, outerOuter, t);
        // The inverse mapping, since s is now a position in the folder's turn: with S = 0.3 and k
        // = 0.2, a start of 0.25 ends at 0.3 + 0.05 = 0.35.
        sector.start = s + t * (S + k * s - s);
        sector.width = d + t * (k * d - d);
    }
    if (!std::isfinite(sector.start) || !std::isfinite(sector.width) || !(sector.width > 0.0))
        return std::nullopt;
    // Compares the arc length on the sector's outer edge with the minimum: width 0.01 at radius
    // 100 is about 6.28 long. A remainder is exempt, as it stands for children that are too thin
    // themselves.
    if (flag != RadialColorFlag::Remainder
        && sector.width * double(sector.outer) * 2 * std::numbers::pi < RadialGeometry::minimumArc)
        return std::nullopt;
    return sector;
}

QPainterPath RadialDrillPainter::movingPath(const RadialMovingSector& sector) const
{
    QPainterPath path;
    const QPointF center = m_outer.center;
    const double rotation = m_outer.rotationDegrees;
    // Fractions of a turn become degrees. Qt counts angles counter-clockwise from three o'clock,
    // so subtracting from the rotation makes sectors run clockwise: with rotation 90, start 0.25
    // and width 0.25, the arc goes from three o'clock to six.
    const double a1 = sector.start * 360.0;
    const double a2 = (sector.start + sector.width) * 360.0;
    const QRectF outerRect = RadialGeometry::circleRect(center, sector.outer);
    if (sector.inner <= 0.0f) {
        // The centre disc: whole as an ellipse (a full-turn pie would show a seam), else a slice.
        if (sector.width >= 1.0) {
            path.addEllipse(outerRect);
            return path;
        }
        path.moveTo(center);
        path.arcTo(outerRect, rotation - a1, a1 - a2);
    } else {
        const QRectF innerRect = RadialGeometry::circleRect(center, sector.inner);
        // Moves to the arc's start without drawing; a plain arcTo() would first add a line from
        // the path's origin.
        path.arcMoveTo(innerRect, rotation - a1);
        path.arcTo(innerRect, rotation - a1, a1 - a2);
        // Runs backwards from the far side. arcTo() joins the two arcs with one straight edge, and
        // closing the path adds the other.
        path.arcTo(outerRect, rotation - a2, a2 - a1);
    }
    path.closeSubpath();
    return path;
}

RadialDrillPainter::Colour RadialDrillPainter::ringColour(
    int L, double s, double d0, double e, double d1) const
{
    // The same ring has two numbers: for a folder on ring 2, its ring 1 takes the saturation and
    // brightness of ring 3 outside and of ring 1 in its own diagram.
    const int outerRing = m_drill.m_drRootSubLevel + L;
    const float outerSaturation = m_tables.saturationAt(outerRing);
    const float outerBrightness = m_tables.brightnessAt(outerRing);
    const float ownSaturation = m_tables.saturationAt(L);
    const float ownBrightness = m_tables.brightnessAt(L);
    const float m0 = float(s + d0 * 0.5);
    const float m1 = float(e + d1 * 0.5);
    Colour colour;
    // Blends the sector's middle positions: 0.3 with width 0.1 gives 0.35, 0 with width 0.5 gives
    // 0.25, and halfway the value is 0.3.
    colour.hue = lerp(m0, m1, m_t);
    if (isDrillIn()) {
        colour.saturation = lerp(outerSaturation, ownSaturation, m_t);
        colour.brightness = lerp(outerBrightness, ownBrightness, m_t);
    } else {
        colour.saturation = lerp(ownSaturation, outerSaturation, m_t);
        colour.brightness = lerp(ownBrightness, outerBrightness, m_t);
    }
    return colour;
}

bool RadialDrillPainter::paintItem(
    QPainter& painter, int L, double s, double d0, RadialColorFlag flag, const Colour& colour) const
{
    const std::optional<RadialMovingSector> sector = movingSector(L, s, d0, flag);
    // The result tells paintChildren() whether to descend into this child or, in a sorted folder,
    // to stop and draw the remainder.
    if (!sector)
        return false;
    const QPainterPath path = movingPath(*sector);
    painter.fillPath(path,
        RadialColors::drillingSectorFill(
            flag, colour.hue, colour.saturation, colour.brightness, 1.0f, m_palette));
    painter.strokePath(path, QPen(m_palette.cLineColor, lineWidth));
    return true;
}

void RadialDrillPainter::paint(QPainter& painter) const
{
    const FileSystemItem* item = m_drill.m_drillingRoot.get();
    const FolderSystemItem* folder = item ? item->asFolder() : nullptr;
    if (!folder || !m_drill.isAnimating())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The folder's own marks are handed down, so that its children are coloured as parts of a
    // marked folder.
    const RadialInheritedFlags flags { folder->isTopCollected(), folder->isTopHiddenFlag(),
        folder->isTopTrashFlag() };
    // The children begin at S in the outer diagram and at 0 in the folder's own, so the two
    // running positions swap with the direction.
    const double S = m_drill.m_drRootSkAngle;
    if (isDrillIn())
        paintChildren(painter, *folder, 1, S, 0.0, flags);
    else
        paintChildren(painter, *folder, 1, 0.0, S, flags);
    // Painted after the rings, so that the disc and its label lie on top of the lines of ring 1.
    paintRoot(painter);
    painter.restore();
}

void RadialDrillPainter::paintChildren(QPainter& painter, const FolderSystemItem& folder, int L, double s,
    double e, RadialInheritedFlags inherited) const
{
    // Also ends the recursion: the walk goes no deeper than the folder's ring count.
    if (L < 1 || L > m_drill.m_drSubLevels || m_outer.totalSize < 1)
        return;
    std::int64_t drawn = 0;
    for (FileSystemItem* child : folder.childrenArray()) {
        const std::int64_t size = child->gettotalsize();
        if (size < 1)
            continue;
        RadialInheritedFlags handedOn;
        const RadialColorFlag flag = RadialColors::childFlag(*child, inherited, handedOn);
        const double d0 = startWidth(size);
        const double d1 = endWidth(size);
        const bool shown = paintItem(painter, L, s, d0, flag, ringColour(L, s, d0, e, d1));
        // In an unsorted folder a thin child only leaves a gap of its own width and the loop goes
        // on, because a later child may be wide enough.
        if (!shown && folder.isSorted()) {
            // The rest of a sorted folder moves as one remainder sector.
            std::size_t firstSpecial = folder.numberOfChildren();
            const std::int64_t specials = folder.specialItemsSize(firstSpecial);
            // What is neither drawn nor special: 1000 occupied, 700 drawn and 100 special leave
            // 200. Special items are left out because they get their own sectors behind the
            // remainder.
            const std::int64_t rest = folder.getOccSize() - drawn - specials;
            if (rest >= 1) {
                const double r0 = startWidth(rest);
                const double r1 = endWidth(rest);
                paintItem(
                    painter, L, s, r0, RadialColors::remainderFlag(inherited), ringColour(L, s, r0, e, r1));
                s += r0;
                e += r1;
            }
            if (specials >= 1)
                paintSpecialChildren(painter, folder, L, s, e, firstSpecial);
            return;
        }
        // Children start at their parent's own start, so this comes before s and e advance. The
        // contents of a pack are not shown, and those of a child too thin to draw are skipped.
        if (shown && child->isDir() && !child->isPack())
            paintChildren(painter, *child->asFolder(), L + 1, s, e, handedOn);
        drawn += size;
        // Both positions advance for hidden children too, or the later siblings would slide out of
        // place.
        s += d0;
        e += d1;
    }
}

void RadialDrillPainter::paintSpecialChildren(
    QPainter& painter, const FolderSystemItem& folder, int L, double s, double e, std::size_t first) const
{
    auto children = folder.childrenArray();
    for (std::size_t index = first; index < children.size(); ++index) {
        const FileSystemItem& child = *children[index];
        const std::int64_t size = child.gettotalsize();
        if (size < 1)
            continue;
        const double d0 = startWidth(size);
        const double d1 = endWidth(size);
        // Special items take their colour from themselves, not from inherited marks, and are not
        // descended into. One too thin to draw still uses up its width.
        paintItem(painter, L, s, d0, RadialColors::specialFlag(child), ringColour(L, s, d0, e, d1));
        s += d0;
        e += d1;
    }
}

void RadialDrillPainter::paintRoot(QPainter& painter) const
{
    // The disc is the folder's own sector on ring 0. In a drill-in it goes from start S and width
    // k to start 0 and width 1, where movingPath() can draw a full ellipse; a drill-out begins
    // with the full disc.
    const std::optional<RadialMovingSector> sector = isDrillIn()
        ? movingSector(0, m_drill.m_drRootSkAngle, m_share, RadialColorFlag::Ordinary)
        : movingSector(0, 0.0, 1.0, RadialColorFlag::Ordinary);
    if (!sector)
        return;
    QColor fill;
    // The first mark that is set wins, and its colour stays the same through the drill; only an
    // unmarked folder is blended.
    if (m_folderLook.collected) {
        fill = m_palette.cCollectedColor;
    } else if (m_folderLook.trash) {
        fill = m_palette.cTrashColor;
    } else if (m_folderLook.hidden) {
        fill = m_palette.cHiddenColor;
    } else {
        // Between the sector's colour in the outer diagram and the centre disc's colour.
        const int ring = m_drill.m_drRootSubLevel;
        const QColor root = m_palette.cRootColor1;
        const float sectorValues[3]
            = { m_drill.m_drRootHueColor, m_tables.saturationAt(ring), m_tables.brightnessAt(ring) };
        // Qt reports a hue of -1 for a grey colour, so it is raised to 0 before blending.
        const float rootValues[3] = { std::max(root.hsvHueF(), 0.0f), root.hsvSaturationF(), root.valueF() };
        const float* from = isDrillIn() ? sectorValues : rootValues;
        const float* to = isDrillIn() ? rootValues : sectorValues;
        // Kept within 0 to 1, the range QColor::fromHsvF() accepts.
        auto component = [&](int index) { return std::clamp(lerp(from[index], to[index], m_t), 0.0f, 1.0f); };
        fill = QColor::fromHsvF(component(0), component(1), component(2), 1.0f);
    }
    const QPainterPath path = movingPath(*sector);
    painter.fillPath(path, fill);
    painter.strokePath(path, QPen(m_palette.cLineColor, lineWidth));

    // Ramps over the span next to the folder's full-size state: 0.5 at progress 0.95 of a drill-in
    // and at 0.05 of a drill-out. Elsewhere the value is zero or negative and the label is left
    // out.
    const double labelAlpha
        = isDrillIn() ? (m_t - (1.0 - labelFadeSpan)) / labelFadeSpan : (labelFadeSpan - m_t) / labelFadeSpan;
    // Uses the folder's own geometry, so the label is laid out for the finished disc and does not
    // follow the moving one.
    if (labelAlpha > 0.0)
        RadialPainter(m_folder, m_tables, m_palette, float(std::min(labelAlpha, 1.0)))
            .paintRootLabel(painter, m_folderLook);
}
