#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <cstdint>

// The state of a running drill. During a drill-in the controller's root, total and ring
// count still describe the old root; during a drill-out they already describe the new one.
// Either way they describe the outer diagram, in which the drilling folder takes the share
// m_drTotalSize ÷ total of the turn.
struct RadialDrillState {
    enum Kind : int { none = 0, drillIn = 1, drillOut = 2 };

    int m_drillAnimating = none;
    // Progress after the ease-in-out curve, 0 to 1.
    double m_drillAnimation = 0.0;
    // The folder whose contents move: the target of a drill-in, the root left by a drill-out.
    ItemRef m_drillingRoot;
    // That folder's size, at least 1.
    std::int64_t m_drTotalSize = 1;
    // The ring count of the diagram whose root is that folder.
    int m_drSubLevels = 0;
    // Drill-in: the ring the folder was clicked on; drill-out: the levels from the folder up
    // to the new root. Either way the folder's ring in the outer diagram.
    int m_drRootSubLevel = 0;
    // Start fraction and hue of the folder's sector in the outer diagram.
    double m_drRootSkAngle = 0.0;
    float m_drRootHueColor = 0.0f;

    bool isAnimating() const { return m_drillAnimating != none; }
};
