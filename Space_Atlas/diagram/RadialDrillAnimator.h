#pragma once

#include "Space_Atlas/diagram/RadialDrillState.h"

#include <QPointer>

class FolderSystemItem;
class QPainter;
class RDAnimation;
class RadialDiagramState;
class RadialSelection;

// The diagram's drill animations. A drill-in moves a folder's subtree from its sector out to
// the whole turn, then makes the folder the root; a drill-out makes the ancestor the root at
// once and moves the old root's subtree from the whole turn back into its sector. Either
// runs on one RDAnimation of one second. This class holds the drill state and that
// animation; the root, the geometry and the colours are the scene's.
class RadialDrillAnimator {
public:
    RadialDrillAnimator(RadialDiagramState& state, RadialSelection& selection);
    // A running animation ends without its callbacks: nothing is left to show.
    ~RadialDrillAnimator();
    RadialDrillAnimator(const RadialDrillAnimator&) = delete;
    RadialDrillAnimator& operator=(const RadialDrillAnimator&) = delete;

    bool isRDAnimating() const;
    RDAnimation* rdAnimation() const;
    void releaseRDAnimation();

    // Drill into folder F, clicked on ring k at start fraction s.
    void startDrillInAnimation(FolderSystemItem* folder, int subLevel, double skAngle);
    // Drill out to an ancestor; at once, without animation, when it is none of the root's.
    void startDrillOutAnimation(FolderSystemItem* target);
    void updateDrillAnimationValue(double value);
    // Ends the drill: a drill-in makes its target the root.
    void stopDrillAnimation();

    const RadialDrillState& state() const { return m_drill; }
    bool isDrillAnimating() const { return m_drill.isAnimating(); }
    // The moving part of a drill frame; the outer diagram is drawn below it with this opacity.
    void drawDrillAnimation(QPainter& painter);
    double drillOuterAlpha() const;

private:
    void startRDAnimation();

    RadialDiagramState& m_state;
    RadialSelection& m_selection;
    RadialDrillState m_drill;
    QPointer<RDAnimation> m_RDAnimation;
};
