#pragma once

#include "Space_Atlas/diagram/RadialColors.h"
#include "Space_Atlas/diagram/RadialGeometry.h"
#include "Space_Atlas/diagram/RadialLayout.h"

#include <QRectF>
#include <QString>

class QImage;
class QPainter;
class QPainterPath;
class RadialCentreImage;
struct RadialPalette;

// How the root shows in the centre disc.
struct RadialRootLook {
    bool present = false;
    bool collected = false;
    bool trash = false;
    bool hidden = false;
    // The volume being scanned (a paler label).
    bool scanningVolume = false;
    // A folder row without scan result (its occupied sweep runs over the whole wheel).
    bool notScannedFolder = false;
    QString name;
};

// Paints a laid-out diagram: the ring sectors with their colours, the occupied sweep and
// the free-space sector of volumes, then the centre disc and the root's name. Reads only
// the layout, never the tree, so the rings can be painted on several threads at once.
class RadialPainter {
public:
    static constexpr double sectorLineWidth = 0.2;
    static constexpr double sweepPieceLineWidth = 1.0;
    static constexpr double outlineLineWidth = 2.0;

    RadialPainter(const RadialGeometry& geometry, const RadialColors::Tables& tables,
        const RadialPalette& palette, float alpha);

    // The whole diagram with one painter.
    void paint(QPainter& painter, const RadialLayout& layout, const RadialRootLook& root) const;
    // The whole diagram into an image: the rings in horizontal bands painted in parallel
    // (antialiased filling is the cost of a frame), then the disc and the name from `centre`.
    void paint(QImage& image, const RadialLayout& layout, const RadialRootLook& root,
        RadialCentreImage& centre) const;

    // The rings; with a non-empty `area`, only the sectors that reach into it.
    void paintRings(QPainter& painter, const RadialLayout& layout, bool notScannedFolderRoot,
        const QRectF& area = QRectF()) const;
    void paintSector(QPainter& painter, int k, double start, double width, RadialColorFlag flag) const;
    // The band of narrow pieces whose hues sweep across the wheel.
    void paintOccupiedSector(
        QPainter& painter, int k, double start, double width, bool drawLine, bool notScannedFolderRoot) const;
    void paintFreeSector(QPainter& painter, int k, double start, double width) const;
    void paintRoot(QPainter& painter, const RadialRootLook& root) const;
    void paintRootLabel(QPainter& painter, const RadialRootLook& root) const;

    // The number of pieces of an occupied sweep of width d (0 when nothing is drawn).
    static int occupiedSweepPieces(double width);

private:
    QPainterPath sectorOutline(int k, double start, double width) const;
    void paintCentre(QPainter& painter, const RadialRootLook& root) const;

    const RadialGeometry& m_geometry;
    const RadialColors::Tables& m_tables;
    const RadialPalette& m_palette;
    float m_alpha;
};
