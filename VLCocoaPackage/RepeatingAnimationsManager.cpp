#include "VLCocoaPackage/RepeatingAnimationsManager.h"

#include "VLCocoaPackage/AnimationLayer.h"

namespace {

// "i-r" into (i, r); anything but exactly two parts counts as (0, 0), a part that is not
// a number as 0.
std::pair<int, int> parseKey(const QString& key)
{
    const QStringList parts = key.split(QLatin1Char('-'));
    if (parts.size() != 2)
        return { 0, 0 };
    return { parts[0].toInt(), parts[1].toInt() };
}

} // namespace

std::shared_ptr<RepeatingAnimationsManager> RepeatingAnimationsManager::create(
    AnimationLayer* layer, double repeatingInterval)
{
    return std::shared_ptr<RepeatingAnimationsManager>(
        new RepeatingAnimationsManager(layer, repeatingInterval));
}

RepeatingAnimationsManager::RepeatingAnimationsManager(AnimationLayer* layer, double repeatingInterval)
    : m_layer(layer)
    , m_repeatingInterval(repeatingInterval)
{
}

RepeatingAnimationsManager::~RepeatingAnimationsManager() = default;

QString RepeatingAnimationsManager::keyFor(int index, int repetition)
{
    return QStringLiteral("%1-%2").arg(index).arg(repetition);
}

void RepeatingAnimationsManager::addBaseAnimation(const BasicAnimation& animation)
{
    m_baseAnimations.push_back(animation);
}

void RepeatingAnimationsManager::startAnimations()
{
    for (int i = 0; i < int(m_baseAnimations.size()); ++i)
        addRepetition(i, 0);
}

void RepeatingAnimationsManager::startAnimationsShifted(double t)
{
    for (int i = 0; i < int(m_baseAnimations.size()); ++i)
        addRepetition(i, 0, t);
}

void RepeatingAnimationsManager::addRepetition(int index, int repetition, std::optional<double> shift)
{
    if (index < 0 || index >= int(m_baseAnimations.size()) || !m_layer)
        return;
    BasicAnimation& base = m_baseAnimations[std::size_t(index)];
    if (shift)
        base.beginTime -= *shift;
    BasicAnimation copy = base;
    copy.beginTime = base.beginTime + m_repeatingInterval * repetition;
    copy.delegate = shared_from_this();
    m_layer->addAnimation(copy, keyFor(index, repetition));
}

void RepeatingAnimationsManager::animationDidStop(const BasicAnimation& animation, bool finished)
{
    if (!finished || !m_layer)
        return;
    // The finished copy is known by its place on the layer; one the layer dropped on
    // completion is not found and ends its chain.
    QString finishedKey;
    bool found = false;
    for (const QString& key : m_layer->animationKeys()) {
        if (m_layer->animationForKey(key).get() == &animation) {
            finishedKey = key;
            found = true;
            break;
        }
    }
    if (!found)
        return;
    const auto [index, repetition] = parseKey(finishedKey);
    // Keeps this manager alive through the removal of the copy that may hold the last reference.
    const std::shared_ptr<RepeatingAnimationsManager> self = shared_from_this();
    if (m_onFinishedAnimation)
        m_onFinishedAnimation(index, int(m_baseAnimations.size()));
    addRepetition(index, repetition + 1);
    if (repetition >= 1)
        m_layer->removeAnimationForKey(keyFor(index, repetition - 1));
}
