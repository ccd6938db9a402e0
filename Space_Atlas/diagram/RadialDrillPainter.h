#pragma once

#include "Space_Atlas/diagram/RadialColorFlag.h"
#include "Space_Atlas/diagram/RadialColors.h"
#include "Space_Atlas/diagram/RadialDrillState.h"
#include "Space_Atlas/diagram/RadialGeometry.h"
#include "Space_Atlas/diagram/RadialPainter.h"

#include <optional>

class FolderSystemItem;
class QPainter;
class QPainterPath;
struct RadialPalette;

// Where a sector of the drilling folder's subtree is at the drill's current progress.
struct RadialMovingSector {
    float inner = 0.0f;
    float outer = 0.0f;
    double start = 0.0;
    double width = 0.0;
};

// Draws the moving part of a drill frame: the subtree of the drilling folder moving,
// widening and changing rings and colours between its place in the outer diagram and the
// folder's own diagram, and the folder's sector growing into the centre disc (or shrinking
// out of it). The fading outer diagram is drawn by the view below it. Reads the tree on the
// main thread, which alone changes its totals.
class RadialDrillPainter {
public:
    // `outer` is the outer diagram's geometry; `folderLook` the drilling folder as a root.
    RadialDrillPainter(const RadialGeometry& outer, const RadialDrillState& drill,
        const RadialColors::Tables& tables, const RadialPalette& palette, const RadialRootLook& folderLook);

    // The sector that lies on ring L of the folder's diagram from s with width d at the
    // drill's start; none when it is not drawn now (too small unless it is a remainder).
    std::optional<RadialMovingSector> movingSector(int L, double s, double d, RadialColorFlag flag) const;

    void paint(QPainter& painter) const;

    // The ring count of the folder's own diagram: the ring count rules with the folder's size
    // as total.
    static int ringCountOfFolder(
        const FolderSystemItem& folder, const RadialGeometry& outer, std::int64_t size);

private:
    struct Colour {
        float hue = 0.0f;
        float saturation = 0.0f;
        float brightness = 0.0f;
    };

    void paintChildren(QPainter& painter, const FolderSystemItem& folder, int L, double s, double e,
        RadialInheritedFlags inherited) const;
    void paintSpecialChildren(QPainter& painter, const FolderSystemItem& folder, int L, double s, double e,
        std::size_t first) const;
    bool paintItem(
        QPainter& painter, int L, double s, double d0, RadialColorFlag flag, const Colour& colour) const;
    void paintRoot(QPainter& painter) const;
    Colour ringColour(int L, double s, double d0, double e, double d1) const;
    QPainterPath movingPath(const RadialMovingSector& sector) const;
    bool isDrillIn() const { return m_drill.m_drillAnimating == RadialDrillState::drillIn; }
    // The widths a size has at the drill's start and end.
    double startWidth(std::int64_t size) const;
    double endWidth(std::int64_t size) const;

    const RadialGeometry& m_outer;
    RadialGeometry m_folder;
    const RadialDrillState& m_drill;
    const RadialColors::Tables& m_tables;
    const RadialPalette& m_palette;
    const RadialRootLook& m_folderLook;
    double m_t;
    // The folder's share of the outer diagram's turn.
    double m_share;
};
