#pragma once

#include "Space_Atlas/diagram/RadialColors.h"
#include "Space_Atlas/diagram/RadialGeometry.h"
#include "Space_Atlas/diagram/RadialPainter.h"
#include "Space_Atlas/diagram/SectorItem.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>

#include <memory>
#include <vector>

class QPainter;
struct RadialPalette;

// Paints the overlay of the diagram: the pointed sector (a white frame with a grey glow,
// filled a quarter less saturated than its own colour) and the selected sectors (a thin
// white frame with a dark shadow). The rings below are not touched, so the overlay can be
// repainted on every pointer move.
class RadialFocusPainter {
public:
    static constexpr double focusLineWidth = 5.0;
    static constexpr double freeFocusLineWidth = 2.5;
    static constexpr double selectionLineWidth = 2.5;
    static constexpr double focusBlur = 10.0;
    static constexpr double selectionBlur = 5.0;
    // How far the frames and their glow reach beyond a sector's own bounds.
    static constexpr double reach = focusLineWidth * 0.5 + focusBlur + 1.0;
    // The overlay area to repaint for a changed sector area: room for the frames' glow.
    static QRectF overlayRect(const QRectF& sectorArea)
    {
        return sectorArea.isEmpty() ? QRectF() : sectorArea.adjusted(-reach, -reach, reach, reach);
    }

    // What the overlay needs to know of the root.
    struct Root {
        RadialRootLook look;
        // Occupied ÷ whole size, in [0, 1].
        double occupiedShare = 1.0;
        // The part of the occupied space the running scan has not counted, ÷ occupied, in [0, 1].
        double unscannedShare = 0.0;
        bool notScannedVolume = false;
    };

    RadialFocusPainter(const RadialGeometry& geometry, const RadialColors::Tables& tables,
        const RadialPalette& palette, const Root& root);

    // The pointed sector; false when nothing was drawn.
    bool paintFocus(QPainter& painter, const SectorItem& pointed) const;
    // The selected sectors on shown rings; false when none was drawn.
    bool paintSelection(QPainter& painter, const std::vector<std::shared_ptr<SectorItem>>& selected) const
    {
        return paintSelectionFrames(painter, selectionFrames(selected));
    }
    // The outlines the selected sectors are framed with, for as long as the geometry and the
    // sectors stay as they are.
    QPainterPath selectionFrames(const std::vector<std::shared_ptr<SectorItem>>& selected) const;
    // Strokes the frames; false when there are none.
    bool paintSelectionFrames(QPainter& painter, const QPainterPath& frames) const;

    // The fill of the pointed sector for an ordinary item on ring k with hue position m.
    QColor focusFill(int k, double m) const;

private:
    struct Arc {
        double start = 0.0;
        double width = 0.0;
        double huePosition = 0.0;
    };

    Arc focusArc(const SectorItem& pointed) const;
    void paintFocusFill(
        QPainter& painter, const SectorItem& pointed, const QPainterPath& outline, const Arc& arc) const;
    QPainterPath outline(int k, double start, double width) const;

    const RadialGeometry& m_geometry;
    const RadialColors::Tables& m_tables;
    const RadialPalette& m_palette;
    const Root& m_root;
};
