#pragma once

#include <memory>

class RDAnimation;
class RadialController;

// Shows or hides the free space of a volume root: over one second the occupied rings shrink
// into their share of the turn while the free sector opens, or grow back.
class RadialFreeSpaceToggle {
public:
    explicit RadialFreeSpaceToggle(RadialController& controller);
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
    RadialController& m_controller;
    std::unique_ptr<RDAnimation> m_animation;
};
