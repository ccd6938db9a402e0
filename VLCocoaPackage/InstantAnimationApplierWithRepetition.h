#pragma once

#include "VLCocoaPackage/InstantAnimationApplier.h"
#include "VLCocoaPackage/RepeatingAnimationsManager.h"

#include <memory>

// An instant applier that also runs a second list of animations on a fixed repeating
// schedule, started shifted by the same elapsed time after each application.
class InstantAnimationApplierWithRepetition : public InstantAnimationApplier {
public:
    InstantAnimationApplierWithRepetition(AnimationLayer* layer, double repeatingInterval);

    virtual void addRepeatingAnimation(const BasicAnimation& animation);
    void applyAnimations(double t, double now) override;

    RepeatingAnimationsManager& repeatingAnimationsManager() const { return *m_repeatingAnimationsManager; }

private:
    std::shared_ptr<RepeatingAnimationsManager> m_repeatingAnimationsManager;
};
