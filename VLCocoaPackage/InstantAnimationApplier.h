#pragma once

#include "VLCocoaPackage/AnimationLayer.h"
#include "VLCocoaPackage/BasicAnimation.h"

#include <QPointer>
#include <QString>

#include <map>
#include <memory>

// Keeps animations by key and applies them to a layer as seen from a point on their
// timeline: animations already over leave only their final values on the layer's model,
// the one in progress continues from its interpolated value, later ones start shifted back.
class InstantAnimationApplier {
public:
    explicit InstantAnimationApplier(AnimationLayer* layer);
    virtual ~InstantAnimationApplier();

    // Stores the animation under `key`, replacing any earlier one.
    virtual void setAnimation(const BasicAnimation& animation, const QString& key);
    // Applies the stored animations as of elapsed time `t` (seconds), with `now` the
    // current time in the layer's time base. Changes the stored animations' begin times.
    virtual void applyAnimations(double t, double now);
    void applyAnimationsNow(double t);
    // As above, reading the current time from `timeSource`.
    void applyAnimationsNow(double t, const AnimationLayer* timeSource);

    AnimationLayer* layer() const { return m_layer; }
    std::shared_ptr<BasicAnimation> animation(const QString& key) const;

private:
    QPointer<AnimationLayer> m_layer;
    std::map<QString, std::shared_ptr<BasicAnimation>> m_animations;
};
