/*
 * Turns a finished layout into pixels: the ring sectors first, then the centre disc and its label
 * on top. The painter overload does this in sequence; the image overload hands horizontal bands of
 * one shared buffer to the workers, each band with its own QPainter, then draws the centre with a
 * single painter. A sector's flag picks its drawing routine. Starts and widths count in turns, 1.0
 * being the whole wheel, and the sector routines expect antialiasing to be on already.
 */
#include "Space_Atlas/diagram/RadialPainter.h"

#include "Space_Atlas/diagram/RadialCentreImage.h"
#include "Space_Atlas/diagram/RadialPalette.h"
#include "Space_Atlas/diagram/RadialRootLabel.h"
#include "Space_Atlas/diagram/RadialWorkers.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// In turns: a full wheel is cut into 33 pieces.
constexpr double sweepPieceWidth = 0.03;
constexpr int minimumSweepPieces = 5;
constexpr double discRim = 3.0;
constexpr double discShadowBlur = 5.0;
// Room for outlines and antialiasing around a sector's exact bounds.
constexpr double boundsMargin = 2.0;

QColor withOpacity(QColor color, double alpha)
{
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

// Round joins keep the sharp corners of a sector from growing mitre spikes.
QPen linePen(const QColor& color, double width)
{
    QPen pen(color, width);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A line thinner than a device pixel drawn as a one-pixel hairline whose opacity stands
// for its width: it looks the same and costs a fraction of stroking an outline.
QPen hairlinePen(const QColor& color, double width, const QPainter& painter)
{
    // For example, a width of 0.2 at a pixel ratio of 2 covers 0.4 of a device pixel, so an opaque
    // colour is drawn at opacity 0.4. A painter without a device counts as ratio 1.
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QColor faint = color;
    faint.setAlphaF(float(std::clamp(color.alphaF() * width * ratio, 0.0, 1.0)));
    QPen pen(faint, 0);
    pen.setCosmetic(true);
    return pen;
}

// A faint hairline needs no antialiasing (its steps do not show) and costs far less without.
void strokeHairline(QPainter& painter, const QPainterPath& path, const QPen& pen)
{
    // Antialiasing is switched back on without looking at its earlier state, so a caller that had
    // it off finds it on afterwards.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.strokePath(path, pen);
    painter.setRenderHint(QPainter::Antialiasing, true);
}

// A vertical gradient over the path's bounds: `top` above, `bottom` below.
QLinearGradient verticalGradient(const QRectF& bounds, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(bounds.center().x(), bounds.top(), bounds.center().x(), bounds.bottom());
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(1.0, bottom);
    return gradient;
}

// A collected, trashed or hidden root's rim: its colour more saturated and a little darker.
QColor rimColor(const QColor& color)
{
    // A saturation of 0.22 becomes 0.33 and a brightness of 1.0 becomes 0.9; the cap holds strong
    // colours inside the range fromHsvF accepts.
    return QColor::fromHsvF(color.hsvHueF(), std::min(color.hsvSaturationF() * 1.5f, 1.0f),
        color.valueF() * 0.9f, color.alphaF());
}

} // namespace

// The geometry, tables and palette are kept as references and must outlive the painter; only the
// alpha is copied.
RadialPainter::RadialPainter(const RadialGeometry& geometry, const RadialColors::Tables& tables,
    const RadialPalette& palette, float alpha)
    : m_geometry(geometry)
    , m_tables(tables)
    , m_palette(palette)
    , m_alpha(alpha)
{
}

void RadialPainter::paint(QPainter& painter, const RadialLayout& layout, const RadialRootLook& root) const
{
    if (!root.present)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintRings(painter, layout, root.notScannedFolder);
    paintCentre(painter, root);
    painter.restore();
}

void RadialPainter::paint(
    QImage& image, const RadialLayout& layout, const RadialRootLook& root, RadialCentreImage& centre) const
{
    if (!root.present || image.isNull())
        return;
    const double ratio = image.devicePixelRatio();
    // Twice as many bands as parts evens out the load when some bands hold more sectors than
    // others. The height is rounded up so that no row is left over: 1000 rows in 16 bands give 63
    // each, and the last band gets the remaining 55.
    const int bandCount = RadialWorkers::partCount() * 2;
    const int bandHeight = (image.height() + bandCount - 1) / bandCount;
    // Bands share the image's memory: each one writes only its own rows.
    uchar* const bits = image.bits();
    // The pixel pointer is taken before the workers start because QImage::bits may detach a shared
    // image, which must not happen from several threads. The bands have to be finished when this
    // call returns, since the centre is then painted into the same memory.
    RadialWorkers::run(bandCount, [&](int band) {
        const int top = band * bandHeight;
        const int height = std::min(bandHeight, image.height() - top);
        // Rounding up can use up the rows early: 10 rows in 16 bands give a height of 1, and the
        // last six bands have nothing to paint.
        if (height <= 0)
            return;
        // A view of the band's rows that owns no pixels. It keeps the full image's bytes per line,
        // so that its rows line up with the original ones.
        QImage rows(bits + qsizetype(top) * image.bytesPerLine(), image.width(), height, image.bytesPerLine(),
            image.format());
        rows.setDevicePixelRatio(ratio);
        QPainter painter(&rows);
        painter.setRenderHint(QPainter::Antialiasing);
        // Moves the diagram up so that this band's first row lands on row 0. `top` counts device
        // pixels while the painter works in logical units: row 126 at a ratio of 2 is a shift of
        // 63.
        painter.translate(0, -top / ratio);
        const QRectF area(0, top / ratio, image.width() / ratio, height / ratio);
        paintRings(painter, layout, root.notScannedFolder, area);
    });

    QPainter painter(&image);
    centre.draw(painter, *this, m_geometry, root, m_alpha);
}

void RadialPainter::paintCentre(QPainter& painter, const RadialRootLook& root) const
{
    paintRoot(painter, root);
    paintRootLabel(painter, root);
}

void RadialPainter::paintRings(
    QPainter& painter, const RadialLayout& layout, bool notScannedFolderRoot, const QRectF& area) const
{
    const int deepest = std::min(m_geometry.subLevels, RadialRingTable::rowCount - 1);
    for (int k = 1; k <= deepest; ++k) {
        for (const RadialSector& sector : layout.rings[k]) {
            // An empty area means no clipping. A sector that crosses a band's edge passes the test
            // in both bands, and each paints its own part of it.
            if (!area.isEmpty()
                && !m_geometry.sectorBounds(k, sector.start, sector.width)
                        .adjusted(-boundsMargin, -boundsMargin, boundsMargin, boundsMargin)
                        .intersects(area))
                continue;
            switch (sector.flag) {
            case RadialColorFlag::Unscanned:
            case RadialColorFlag::Occupied:
                paintOccupiedSector(painter, k, sector.start, sector.width, true, notScannedFolderRoot);
                break;
            case RadialColorFlag::Free:
                paintFreeSector(painter, k, sector.start, sector.width);
                break;
            default:
                paintSector(painter, k, sector.start, sector.width, sector.flag);
                break;
            }
        }
    }
}

QPainterPath RadialPainter::sectorOutline(int k, double start, double width) const
{
    QPainterPath path;
    m_geometry.appendSectorOutline(path, k, start, width);
    return path;
}

// The fill goes first, so that the hairline stays visible on top of it.
void RadialPainter::paintSector(
    QPainter& painter, int k, double start, double width, RadialColorFlag flag) const
{
    if (!RadialGeometry::isDrawableWidth(width))
        return;
    const QPainterPath path = sectorOutline(k, start, width);
    painter.fillPath(path, RadialColors::sectorFill(flag, start, width, k, m_alpha, m_tables, m_palette));
    strokeHairline(
        painter, path, hairlinePen(withOpacity(m_palette.cLineColor, m_alpha), sectorLineWidth, painter));
}

int RadialPainter::occupiedSweepPieces(double width)
{
    if (!RadialGeometry::isDrawableWidth(width))
        return 0;
    // Single precision, so that a sweep of 0.6 has 20 pieces; a sweep never spans more than
    // the full turn, so the count stays small and finite.
    const float pieces = float(std::min(width, 1.0)) / float(sweepPieceWidth);
    // A narrow sweep still gets five pieces: a width of 0.1 would give 3. Widths of a full turn or
    // more give 33.
    return std::max(int(pieces), minimumSweepPieces);
}

void RadialPainter::paintOccupiedSector(
    QPainter& painter, int k, double start, double width, bool drawLine, bool notScannedFolderRoot) const
{
    const int pieces = occupiedSweepPieces(width);
    // Hues are spread over what is left of the wheel after `start`, not over the sector's own
    // width, so a sweep that ends early shows just the first part of the range.
    const double rest = 1.0 - start;
    // The negated comparison refuses a start of 1 or more and NaN; the finite check adds negative
    // infinity, for which the rest would be infinite.
    if (pieces == 0 || !(rest > 0.0) || !std::isfinite(start))
        return;
    const double piece = width / pieces;
    const float hueStart = notScannedFolderRoot ? 0.0f : 0.3f;
    const float hueSpan = notScannedFolderRoot ? 1.0f : 0.8f;
    // Fixed table rows, not k, so the sweep has the same saturation and brightness on whichever
    // ring it lies.
    const float saturation = m_tables.saturationAt(3);
    const float brightness = m_tables.brightnessAt(RadialRingTable::rowCount - 1);
    const QColor line = withOpacity(m_palette.cLineColor, m_alpha * 0.1);
    for (int index = 0; index < pieces; ++index) {
        const double pieceStart = start + index * piece;
        const QPainterPath path = sectorOutline(k, pieceStart, piece);
        const float position = float(((pieceStart - start) + piece * 0.5) / rest);
        // With start and width both 0.5 there are 16 pieces, whose positions run from 0.03125 to
        // 0.96875. For a volume that asks for hues from 0.325 to 1.075, so mapHue is also given
        // values above 1.
        const float hue = RadialColors::mapHue(hueStart + hueSpan * position);
        // Stroked before the fill, which then covers the part of the line that lies inside the
        // piece.
        strokeHairline(painter, path, hairlinePen(line, sweepPieceLineWidth, painter));
        painter.fillPath(
            path, QColor::fromHsvF(hue, saturation, brightness, std::clamp(m_alpha, 0.0f, 1.0f)));
    }
    if (!drawLine)
        return;
    QPainterPath outline;
    // A full turn is outlined with a plain circle, so that no radial line marks where it begins
    // and ends.
    if (width >= 1.0) {
        const float radius = m_geometry.ringRadius(k);
        outline.addEllipse(m_geometry.center, radius, radius);
    } else {
        m_geometry.appendSectorOutline(outline, k, start, width);
    }
    painter.strokePath(outline, linePen(m_palette.cLineFreeColor, outlineLineWidth));
}

void RadialPainter::paintFreeSector(QPainter& painter, int k, double start, double width) const
{
    if (!RadialGeometry::isDrawableWidth(width))
        return;
    const QPainterPath path = sectorOutline(k, start, width);
    // The gradient spans the path's bounding box, so it runs from top to bottom of the screen
    // whatever the sector's angle.
    painter.fillPath(
        path, verticalGradient(path.boundingRect(), m_palette.cFreeColor1, m_palette.cFreeColor2));
    painter.strokePath(path, linePen(m_palette.cLineFreeColor, outlineLineWidth));
}

void RadialPainter::paintRoot(QPainter& painter, const RadialRootLook& root) const
{
    const double radius = m_geometry.ringRadius(0);
    if (!(radius > 0.0))
        return;
    QColor body1 = m_palette.cRootColor1;
    QColor body2 = m_palette.cRootColor2;
    QColor rim1 = m_palette.cRootLineColor1;
    QColor rim2 = m_palette.cRootLineColor2;
    // The first state that applies wins: a collected item in the trash shows the collected
    // colours.
    if (root.collected) {
        body1 = m_palette.cCollectedColor;
        body2 = m_palette.cCollectedColor2;
    } else if (root.trash) {
        body1 = m_palette.cTrashColor;
        body2 = m_palette.cTrashColor2;
    } else if (root.hidden) {
        body1 = m_palette.cHiddenColor;
        body2 = m_palette.cHiddenColor2;
    }
    // The rim follows the replaced body colours; an ordinary root keeps the palette's own pair of
    // rim colours.
    if (root.collected || root.trash || root.hidden) {
        rim1 = rimColor(body1);
        rim2 = rimColor(body2);
    }
    const QPointF center = m_geometry.center;
    const double outer = radius + discRim;

    painter.save();
    // A soft grey shadow around the rim.
    QRadialGradient shadow(center, outer + discShadowBlur);
    // With a radius of 50 the rim ends at 53 and the shadow at 58. The grey begins to fade at
    // 51.94, just under the rim, so no lighter gap shows between the two.
    shadow.setColorAt(outer / (outer + discShadowBlur) * 0.98, QColor(128, 128, 128, 150));
    shadow.setColorAt(1.0, QColor(128, 128, 128, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(center, outer + discShadowBlur, outer + discShadowBlur);

    // The rim in the line colours, then the body in the root colours over it. Full discs are
    // drawn as ellipses: a full-turn pie would show a seam.
    const QRectF outerRect(center.x() - outer, center.y() - outer, outer * 2, outer * 2);
    painter.setBrush(verticalGradient(outerRect, rim1, rim2));
    painter.drawEllipse(outerRect);
    const QRectF bodyRect(center.x() - radius, center.y() - radius, radius * 2, radius * 2);
    painter.setBrush(verticalGradient(bodyRect, body1, body2));
    painter.drawEllipse(bodyRect);
    painter.restore();
}

void RadialPainter::paintRootLabel(QPainter& painter, const RadialRootLook& root) const
{
    const double radius = m_geometry.ringRadius(0);
    QColor color;
    // The bodies for these three states are pale and need dark text; the ordinary body is dark and
    // gets light text.
    if (root.collected || root.trash || root.hidden)
        color = QColor::fromHsvF(0.625f, 0.46f, 0.27f);
    else if (root.scanningVolume)
        color = QColor::fromRgbF(0.75f, 0.8f, 0.85f);
    else
        color = QColor::fromRgbF(0.85f, 0.85f, 0.95f);
    color.setAlphaF(std::clamp(m_alpha, 0.0f, 1.0f));
    RadialRootLabel().draw(painter, root.name, color, m_geometry.center, radius);
}
