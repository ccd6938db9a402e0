/*
 * Applies stored animations to a layer as if `t` seconds of their timeline had passed. Both
 * applyAnimationsNow overloads only find the current time and then call the virtual
 * applyAnimations, so a subclass's override runs for them too. That method takes the animations in
 * order of end time, writes model values, and hands those not yet over to the layer with their
 * begin times moved back.
 */
#include "VLCocoaPackage/InstantAnimationApplier.h"

#include "VLCocoaPackage/AnimationLayer.h"

#include <QMetaType>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

bool isInteger(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool bothOfType(const QVariant& a, const QVariant& b, int type)
{
    return a.metaType().id() == type && b.metaType().id() == type;
}

// The model value moved `elapsed` seconds along from `current` towards `target`; only
// numbers are interpolated, other kinds are left as they are.
std::optional<QVariant> interpolatedNumber(
    const QVariant& current, const QVariant& target, double elapsed, double duration)
{
    // Doubles pair only with doubles and floats only with floats, but integer kinds may mix: an
    // int with a long long passes, an int with a double does not.
    const bool numbers = bothOfType(current, target, QMetaType::Double)
        || bothOfType(current, target, QMetaType::Float) || (isInteger(current) && isInteger(target));
    if (!numbers)
        return std::nullopt;
    const double v = current.toDouble();
    const double to = target.toDouble();
    // From 10 towards 20, with 1 of 4 seconds elapsed, this gives 12.5. The result is a double
    // even for integer inputs.
    return QVariant(v + elapsed * (to - v) / duration);
}

} // namespace

InstantAnimationApplier::InstantAnimationApplier(AnimationLayer* layer)
    : m_layer(layer)
{
}

InstantAnimationApplier::~InstantAnimationApplier() = default;

void InstantAnimationApplier::setAnimation(const BasicAnimation& animation, const QString& key)
{
    // Stores a copy, so later changes to the caller's object have no effect here.
    m_animations[key] = std::make_shared<BasicAnimation>(animation);
}

std::shared_ptr<BasicAnimation> InstantAnimationApplier::animation(const QString& key) const
{
    auto it = m_animations.find(key);
    // The pointer is shared with the store: a change made through it counts at the next
    // application.
    return it == m_animations.end() ? nullptr : it->second;
}

void InstantAnimationApplier::applyAnimationsNow(double t)
{
    if (m_layer)
        applyAnimations(t, m_layer->convertTime(m_layer->currentTime(), nullptr));
}

void InstantAnimationApplier::applyAnimationsNow(double t, const AnimationLayer* timeSource)
{
    // The source supplies only the time; values and animations still go to m_layer.
    if (timeSource)
        applyAnimations(t, timeSource->currentTime());
}

void InstantAnimationApplier::applyAnimations(double t, double now)
{
    if (m_animations.empty() || !m_layer)
        return;
    // The pairs are copied but the animations are shared, so the begin times changed below are
    // those in the store.
    std::vector<std::pair<QString, std::shared_ptr<BasicAnimation>>> ordered(
        m_animations.begin(), m_animations.end());
    // Where two finished animations write the same key path, the one ending later must write last
    // for its value to stay. Equal end times keep the map's key order.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const auto& a, const auto& b) { return a.second->endTime() < b.second->endTime(); });

    for (const auto& [key, animation] : ordered) {
        if (animation->keyPath.isEmpty())
            continue;
        const QString& keyPath = animation->keyPath;
        if (animation->endTime() < t + now)
            m_layer->setValue(keyPath, animation->toValue);
        // An animation over before `t` leaves its final value and is never added to the layer.
        if (animation->endTime() < t) {
            m_layer->setValue(keyPath, animation->toValue);
            continue;
        }
        if (animation->beginTime < t) {
            // Still running at t: the model continues from where the animation would be.
            const std::optional<QVariant> value = interpolatedNumber(
                m_layer->value(keyPath), animation->toValue, t - animation->beginTime, animation->duration);
            if (value)
                m_layer->setValue(keyPath, *value);
        }
        // With `t` at 2, a begin time of 3 becomes 1 and one of 1 becomes -1. The stored object
        // keeps the shifted time until setAnimation replaces it.
        animation->beginTime -= t;
        m_layer->addAnimation(*animation, key);
    }
}
