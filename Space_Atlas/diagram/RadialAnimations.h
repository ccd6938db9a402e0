#pragma once

class FolderSystemItem;
class RadialDiagramState;
class RadialDrillAnimator;
class RadialFileUpdates;
class RadialFreeSpaceToggle;

// The diagram's one-second animations — the drill, the free space opening or closing, and the
// cut after file operations — which run one at a time: clicks wait while any runs, and a
// drill or a new one drops a free-space animation still running.
class RadialAnimations {
public:
    RadialAnimations(RadialDiagramState& state, RadialDrillAnimator& drill, RadialFreeSpaceToggle& freeSpace,
        RadialFileUpdates& fileUpdates);
    RadialAnimations(const RadialAnimations&) = delete;
    RadialAnimations& operator=(const RadialAnimations&) = delete;

    bool isRDAnimating() const;
    // Ends a running drill and drops a running free-space animation; whoever releases them
    // sets the final state itself.
    void releaseRDAnimation();
    // Drill into folder F, clicked on ring k at start fraction s.
    void startDrillInAnimation(FolderSystemItem* folder, int subLevel, double skAngle);
    // Drill into a child of the root from ring 1.
    void startDrillInAnimation(FolderSystemItem* folder);
    // Drill out to an ancestor; at once, without animation, when it is none of the root's.
    void startDrillOutAnimation(FolderSystemItem* target);
    // Shows or hides the free space of a volume root.
    void toggleFreeSpace();

private:
    RadialDiagramState& m_state;
    RadialDrillAnimator& m_drill;
    RadialFreeSpaceToggle& m_freeSpace;
    RadialFileUpdates& m_fileUpdates;
};
