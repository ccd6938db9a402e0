#pragma once

#include "Space_Atlas/diagram/RadialGeometry.h"
#include "Space_Atlas/diagram/RadialLayout.h"
#include "Space_Atlas/diagram/SectorItem.h"

#include <QPointF>

#include <memory>

class VolumeFolderProtocol;

// Finds what is drawn under a point: the ring from the distance to the centre, the fraction
// of the turn from the angle and the rotation, then the sector by binary search among the
// ring's laid-out sectors, so that what is hit is exactly what is drawn. Over the remainder
// sector of a sorted folder the answer is the small item actually lying there. Pure reads,
// on the main thread, which alone changes totals.
class RadialHitTester {
public:
    RadialHitTester(const RadialGeometry& geometry, const RadialLayout& layout);

    // The fraction of the full turn at `point`, clockwise from the rotation's angle, in [0, 1).
    double fractionAt(QPointF point) const;
    // The ring under `point` (0 the centre disc), or -1 beyond the outer ring.
    int ringAt(QPointF point) const;

    // The sector under `point`; an empty record outside the rings and over gaps.
    SectorItem hit(QPointF point, const std::shared_ptr<VolumeFolderProtocol>& root) const;
    // The sector on ring k at fraction f.
    SectorItem hitOnRing(int k, double f, const std::shared_ptr<VolumeFolderProtocol>& root) const;

private:
    SectorItem itemInRemainder(const RadialSector& remainder, int k, double f) const;

    const RadialGeometry& m_geometry;
    const RadialLayout& m_layout;
};
