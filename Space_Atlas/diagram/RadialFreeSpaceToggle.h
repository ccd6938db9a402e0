#pragma once

#include <memory>

class RDAnimation;
class RadialAnimations;
class RadialDiagramState;
class RadialHint;
class RadialPointerInput;
class RadialSelection;

// Shows or hides the free space of a volume root: over one second the occupied rings shrink
// into their share of the turn while the free sector opens, or grow back.
class RadialFreeSpaceToggle {
public:
    RadialFreeSpaceToggle(RadialDiagramState& state, RadialSelection& selection, RadialHint& hint,
        RadialPointerInput& pointer, RadialAnimations& animations);
    ~RadialFreeSpaceToggle();
    RadialFreeSpaceToggle(const RadialFreeSpaceToggle&) = delete;
    RadialFreeSpaceToggle& operator=(const RadialFreeSpaceToggle&) = delete;

    void setDrawFreeSector();
    RDAnimation* freeSectorAnimation() const { return m_animation.get(); }
    bool isAnimating() const;
    void updateFreeSectorAnimationValue(double value);
    void stopFreeSectorAnimation();
    // Drops a running animation without its stop: whoever drops it sets the final state.
    void drop();

private:
    RadialDiagramState& m_state;
    RadialSelection& m_selection;
    RadialHint& m_hint;
    RadialPointerInput& m_pointer;
    RadialAnimations& m_animations;
    std::unique_ptr<RDAnimation> m_animation;
};
