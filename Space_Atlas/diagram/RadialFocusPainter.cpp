/*
 * Draws the highlight over the diagram in two separate passes, one for the pointed sector and one
 * for the selection. The pointed sector is resolved to a start, a width and a hue position,
 * framed, and then filled over the inner half of that frame. Selected sectors are first gathered
 * into a single path, which can be kept and stroked again while geometry and sectors stay
 * unchanged. Starts and widths are fractions of a full turn. Geometry, tables, palette and root
 * are held by reference and must outlive the painter.
 */
#include "Space_Atlas/diagram/RadialFocusPainter.h"

#include "Space_Atlas/diagram/RadialPalette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A saturation of 0.8 becomes 0.6 in the pointed sector.
constexpr float focusSaturationFactor = 0.75f;
constexpr int glowSteps = 5;

// A soft shadow without offset under a stroked outline: wider and wider strokes of faint
// colour, densest next to the line.
void strokeGlow(QPainter& painter, const QPainterPath& path, double lineWidth, double blur, QColor colour)
{
    // Each stroke gets a fifth of 0.6 of the colour's alpha: an opaque shadow gives 0.12, the
    // half-transparent selection shadow 0.06.
    const float alpha = colour.alphaF() / float(glowSteps) * 0.6f;
    colour.setAlphaF(alpha);
    // With line width 5 and blur 10 the strokes are 25, 21, 17, 13 and 9 wide. The widest reaches
    // 10 beyond the line on either side, and all five overlap beside the line.
    for (int step = glowSteps; step >= 1; --step) {
        QPen pen(colour, lineWidth + 2.0 * blur * step / glowSteps);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.strokePath(path, pen);
    }
}

void strokeFrame(
    QPainter& painter, const QPainterPath& path, double lineWidth, double blur, const QColor& shadow)
{
    // The glow goes first so that the white line stays clear on top of it.
    strokeGlow(painter, path, lineWidth, blur, shadow);
    QPen pen(Qt::white, lineWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(path, pen);
}

QColor focusShadow()
{
    return QColor::fromRgbF(0.7f, 0.7f, 0.7f, 1.0f);
}

QColor selectionShadow()
{
    return QColor::fromRgbF(0.1f, 0.1f, 0.1f, 0.5f);
}

} // namespace

RadialFocusPainter::RadialFocusPainter(const RadialGeometry& geometry, const RadialColors::Tables& tables,
    const RadialPalette& palette, const Root& root)
    : m_geometry(geometry)
    , m_tables(tables)
    , m_palette(palette)
    , m_root(root)
{
}

QPainterPath RadialFocusPainter::outline(int k, double start, double width) const
{
    QPainterPath path;
    m_geometry.appendSectorOutline(path, k, start, width);
    return path;
}

RadialFocusPainter::Arc RadialFocusPainter::focusArc(const SectorItem& pointed) const
{
    const int k = pointed.subLevel();
    const double s = pointed.skAngle();
    // Qt reports a hue of -1 for a colour without one, such as grey; that becomes 0.
    const float rootHue = std::max(m_palette.cRootColor1.hsvHueF(), 0.0f);
    switch (pointed.marker()) {
    case SectorMarker::Occupied:
        return { s, m_root.notScannedVolume ? m_root.occupiedShare : 1.0, 0.5 };
    case SectorMarker::Unscanned:
        return { s, m_root.unscannedShare, 0.5 };
    default:
        break;
    }
    const FileSystemItem* item = pointed.item().get();
    // The centre, a sector without an item and an empty diagram take the full turn. This also
    // keeps a total of zero out of the fraction below.
    if (k == 0 || !item || m_geometry.totalSize < 1)
        return { s, 1.0, rootHue };
    // The hue is taken at the sector's middle: start 0.25 and width 0.5 give 0.5.
    const double w = m_geometry.fractionOf(item->gettotalsize());
    return { s, w, double(float(s + w * 0.5)) };
}

QColor RadialFocusPainter::focusFill(int k, double m) const
{
    // Saturation and brightness are clamped because QColor rejects components outside 0 to 1.
    return QColor::fromHsvF(RadialColors::mapHue(float(m)),
        std::clamp(m_tables.saturationAt(k) * focusSaturationFactor, 0.0f, 1.0f),
        std::clamp(m_tables.brightnessAt(k), 0.0f, 1.0f), 1.0f);
}

bool RadialFocusPainter::paintFocus(QPainter& painter, const SectorItem& pointed) const
{
    if (pointed.isEmpty())
        return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (pointed.marker() == SectorMarker::Free) {
        // Only a thin frame: the free space keeps its own look.
        const double o = m_root.occupiedShare;
        const bool drawn = RadialGeometry::isDrawableWidth(1.0 - o);
        // Free space lies on ring 1 after the occupied part. With an occupied share of 0.7 it
        // starts at 0.7 and is 0.3 wide.
        if (drawn)
            strokeFrame(painter, outline(1, o, 1.0 - o), freeFocusLineWidth, focusBlur, focusShadow());
        painter.restore();
        return drawn;
    }
    const int k = pointed.subLevel();
    const Arc arc = focusArc(pointed);
    // A sector can name a ring that is not shown, so the ring is checked before an outline is
    // built. Every exit after save has to restore the painter.
    if (k > m_geometry.subLevels || k < 0 || !RadialGeometry::isDrawableWidth(arc.width)) {
        painter.restore();
        return false;
    }
    const QPainterPath path = outline(k, arc.start, arc.width);
    strokeFrame(painter, path, focusLineWidth, focusBlur, focusShadow());
    // The fill covers the inner half of the frame and the glow inside the sector.
    paintFocusFill(painter, pointed, path, arc);
    // The fill has just covered the centre's label, so it is painted again on top.
    if (k == 0)
        RadialPainter(m_geometry, m_tables, m_palette, 1.0f).paintRootLabel(painter, m_root.look);
    painter.restore();
    return true;
}

void RadialFocusPainter::paintFocusFill(
    QPainter& painter, const SectorItem& pointed, const QPainterPath& path, const Arc& arc) const
{
    const int k = pointed.subLevel();
    const FileSystemItem* item = pointed.item().get();
    // These sectors are handed to the ring painter at full opacity instead of getting one flat
    // colour.
    const bool sweep = pointed.marker() == SectorMarker::Occupied
        || pointed.marker() == SectorMarker::Unscanned || (item && item->isUnscanned());
    if (sweep) {
        RadialPainter(m_geometry, m_tables, m_palette, 1.0f)
            .paintOccupiedSector(painter, k, arc.start, arc.width, false, m_root.look.notScannedFolder);
        return;
    }
    // The first match wins, so a collected item that also has the trash flag shows the trash
    // colour. The null test leads because the later tests read the item.
    QColor fill;
    if (!item)
        fill = m_palette.cRootColor1;
    else if (item->isTopTrashFlag())
        fill = m_palette.cTrashColor2;
    else if (item->isTopHiddenFlag() || item->isInaccessible())
        fill = m_palette.cHiddenColor2;
    else if (item->isPurgeable())
        fill = m_palette.cPurgeableColor;
    else if (item->isTopCollected())
        fill = m_palette.cCollectedColor2;
    else if (k == 0)
        fill = m_palette.cRootColor1;
    else
        fill = focusFill(k, arc.huePosition);
    painter.fillPath(path, fill);
}

QPainterPath RadialFocusPainter::selectionFrames(const std::vector<std::shared_ptr<SectorItem>>& selected) const
{
    struct Selected {
        int ring;
        double start;
        double width;
    };
    std::vector<Selected> arcs;
    arcs.reserve(selected.size());
    for (const auto& sector : selected) {
        // Rings outside the shown range are dropped here, since the loop below asks for the radius
        // of each ring it meets.
        if (!sector || !sector->item() || sector->subLevel() > m_geometry.subLevels || sector->subLevel() < 0)
            continue;
        const double width = m_geometry.fractionOf(sector->item()->gettotalsize());
        if (!RadialGeometry::isDrawableWidth(width))
            continue;
        arcs.push_back({ sector->subLevel(), sector->skAngle(), width });
    }
    // A selection made in a list comes in the diagram's order already.
    const auto before = [](const Selected& a, const Selected& b) {
        // Ring first, then start: this puts neighbours next to each other, which the merging below
        // relies on.
        return a.ring != b.ring ? a.ring < b.ring : a.start < b.start;
    };
    // The check is linear, so a selection already in order avoids the sort.
    if (!std::is_sorted(arcs.begin(), arcs.end(), before))
        std::sort(arcs.begin(), arcs.end(), before);
    // A sector of a pixel or more at its ring's outer edge gets a frame of its own. Thinner
    // ones cannot be told apart: neighbours among them are framed together as one arc when
    // they reach a pixel, and left out when they do not. Every frame goes into one path,
    // stroked once.
    QPainterPath frames;
    for (std::size_t index = 0; index < arcs.size(); ++index) {
        const Selected& arc = arcs[index];
        const double circumference = 2.0 * std::numbers::pi * double(m_geometry.ringRadius(arc.ring));
        // One pixel as a fraction of the turn: a radius of 100 gives about 0.0016. A radius of
        // zero gives 1, so only a full turn would count as a pixel there.
        const double pixel = circumference > 0.0 ? 1.0 / circumference : 1.0;
        if (arc.width >= pixel) {
            m_geometry.appendSectorOutline(frames, arc.ring, arc.start, arc.width);
            continue;
        }
        double end = arc.start + arc.width;
        // Gaps of up to a pixel are bridged. At 0.0016 per pixel, two sectors 0.0009 wide starting
        // at 0.1000 and 0.1010 join into an arc of 0.0019, enough for a frame. A wider sector or
        // another ring ends the run.
        while (index + 1 < arcs.size() && arcs[index + 1].ring == arc.ring && arcs[index + 1].width < pixel
            && arcs[index + 1].start <= end + pixel) {
            ++index;
            // The maximum keeps the end from moving back when a sector lies inside the arc
            // gathered so far.
            end = std::max(end, arcs[index].start + arcs[index].width);
        }
        if (end - arc.start >= pixel)
            m_geometry.appendSectorOutline(frames, arc.ring, arc.start, end - arc.start);
    }
    return frames;
}

bool RadialFocusPainter::paintSelectionFrames(QPainter& painter, const QPainterPath& frames) const
{
    if (frames.isEmpty())
        return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // One stroke for the combined path keeps the translucent glows of neighbouring frames from
    // adding up where they overlap.
    strokeFrame(painter, frames, selectionLineWidth, selectionBlur, selectionShadow());
    painter.restore();
    return true;
}
