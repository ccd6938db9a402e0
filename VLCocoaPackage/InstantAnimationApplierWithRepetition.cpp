/*
 * Adds repeating animations, held by a manager for the same layer, to the one-off ones: each
 * application runs the base class first and then starts the manager's animations shifted by `t`.
 */
#include "VLCocoaPackage/InstantAnimationApplierWithRepetition.h"

InstantAnimationApplierWithRepetition::InstantAnimationApplierWithRepetition(
    AnimationLayer* layer, double repeatingInterval)
    : InstantAnimationApplier(layer)
    , m_repeatingAnimationsManager(RepeatingAnimationsManager::create(layer, repeatingInterval))
{
}

void InstantAnimationApplierWithRepetition::addRepeatingAnimation(const BasicAnimation& animation)
{
    m_repeatingAnimationsManager->addBaseAnimation(animation);
}

void InstantAnimationApplierWithRepetition::applyAnimations(double t, double now)
{
    // The base returns early when it holds no animations; the repeating ones are started even
    // then.
    InstantAnimationApplier::applyAnimations(t, now);
    m_repeatingAnimationsManager->startAnimationsShifted(t);
}
