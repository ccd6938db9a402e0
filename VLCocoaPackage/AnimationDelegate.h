#pragma once

struct BasicAnimation;

// Told when an animation that was added to a layer stops: `finished` is true when it ran
// to its end, false when it was removed or replaced before that.
class AnimationDelegate {
public:
    virtual ~AnimationDelegate() = default;
    virtual void animationDidStop(const BasicAnimation& animation, bool finished) = 0;
};
