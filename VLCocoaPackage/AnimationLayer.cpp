/*
 * Keeps a view's model values apart from the animations over them and works out what to paint at a
 * given time. Adding an animation starts the frame timer, whose tick ends the animations that are
 * due and asks for a repaint. Delegates may change the layer while being told, so an entry is
 * taken out of m_entries, or marked stopped, before its delegate is called. Animations never write
 * to the model, so an end value that should outlast its animation has to be set with setValue.
 */
#include "VLCocoaPackage/AnimationLayer.h"

#include "VLCocoaPackage/AnimationDelegate.h"

#include <QElapsedTimer>
#include <QVariantAnimation>

#include <algorithm>

namespace {

constexpr int frameIntervalMs = 16;

// Qt's own interpolators (numbers, points, sizes, rectangles, colours) at `progress`.
QVariant interpolate(const QVariant& from, QVariant to, double progress)
{
    // With one end missing there is nothing to blend, so the other is returned whatever the
    // progress.
    if (!from.isValid() || !to.isValid())
        return to.isValid() ? to : from;
    // Both ends need one type to be blended, so an int end value of 5 over a double start becomes
    // 5.0 first.
    if (to.metaType() != from.metaType() && !to.convert(from.metaType()))
        return progress < 1.0 ? from : to;
    QVariantAnimation animation;
    animation.setDuration(1000);
    animation.setStartValue(from);
    animation.setEndValue(to);
    // Nothing plays here; the duration is only a scale to seek on. Progress 0.25 seeks to 250 of
    // 1000, which between 0 and 8 reads back as 2. Progress outside 0 to 1 is held at the nearer
    // end.
    animation.setCurrentTime(qRound(std::clamp(progress, 0.0, 1.0) * 1000.0));
    return animation.currentValue();
}

bool fillsForwards(BasicAnimation::FillMode mode)
{
    return mode == BasicAnimation::FillMode::Forwards || mode == BasicAnimation::FillMode::Both;
}

bool fillsBackwards(BasicAnimation::FillMode mode)
{
    return mode == BasicAnimation::FillMode::Backwards || mode == BasicAnimation::FillMode::Both;
}

} // namespace

AnimationLayer::AnimationLayer(QObject* parent)
    : QObject(parent)
{
    m_frameTimer.setInterval(frameIntervalMs);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] {
        advance();
        Q_EMIT needsDisplay();
    });
}

AnimationLayer::~AnimationLayer() = default;

double AnimationLayer::currentMediaTime()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return double(clock.nsecsElapsed()) / 1e9;
}

double AnimationLayer::convertTime(double time, const AnimationLayer*) const
{
    return time;
}

double AnimationLayer::currentTime() const
{
    return m_clock ? m_clock() : currentMediaTime();
}

void AnimationLayer::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void AnimationLayer::setValue(const QString& keyPath, const QVariant& value)
{
    m_model.insert(keyPath, value);
    Q_EMIT needsDisplay();
}

void AnimationLayer::addAnimation(const BasicAnimation& animation, const QString& key)
{
    auto copy = std::make_shared<BasicAnimation>(animation);
    // A begin time of 0 stands for now; it is filled in on the copy, so the caller's animation
    // keeps its 0.
    if (copy->beginTime == 0.0)
        copy->beginTime = currentTime();
    auto existing
        = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.key == key; });
    if (existing != m_entries.end()) {
        Entry replaced = *existing;
        m_entries.erase(existing);
        stop(replaced, false);
    }
    m_entries.push_back(Entry { key, std::move(copy), false });
    updateTimer();
    Q_EMIT needsDisplay();
}

std::shared_ptr<const BasicAnimation> AnimationLayer::animationForKey(const QString& key) const
{
    for (const Entry& entry : m_entries) {
        if (entry.key == key)
            return entry.animation;
    }
    return nullptr;
}

QStringList AnimationLayer::animationKeys() const
{
    QStringList keys;
    for (const Entry& entry : m_entries)
        keys << entry.key;
    return keys;
}

void AnimationLayer::removeAnimationForKey(const QString& key)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.key == key; });
    if (it == m_entries.end())
        return;
    Entry removed = *it;
    m_entries.erase(it);
    stop(removed, false);
    updateTimer();
    Q_EMIT needsDisplay();
}

void AnimationLayer::removeAllAnimations()
{
    // Swapped out first, so an animation that a delegate adds while being told is neither walked
    // over nor lost.
    const std::vector<Entry> removed = std::exchange(m_entries, {});
    for (const Entry& entry : removed)
        stop(entry, false);
    updateTimer();
    Q_EMIT needsDisplay();
}

QVariant AnimationLayer::presentationValue(const QString& keyPath) const
{
    return presentationValue(keyPath, currentTime());
}

QVariant AnimationLayer::presentationValue(const QString& keyPath, double time) const
{
    const QVariant model = m_model.value(keyPath);
    QVariant value = model;
    for (const Entry& entry : m_entries) {
        const BasicAnimation& animation = *entry.animation;
        if (animation.keyPath != keyPath)
            continue;
        const double local = time - animation.beginTime;
        double progress = 0.0;
        if (local < 0.0) {
            if (!fillsBackwards(animation.fillMode))
                continue;
        } else if (local >= animation.duration) {
            if (!fillsForwards(animation.fillMode))
                continue;
            progress = 1.0;
        } else {
            // Begun at 10 with a duration of 2, time 10.5 gives 0.25. A duration of 0 does not get
            // here, as the branch above takes it, so there is no division by zero.
            progress = local / animation.duration;
        }
        // Animations on one key path stack in the order added: one without a start value begins
        // from what the earlier ones give, and one without an end value heads for the model value.
        const QVariant from = animation.fromValue.isValid() ? animation.fromValue : value;
        const QVariant to = animation.toValue.isValid() ? animation.toValue : model;
        value = interpolate(from, to, animation.timingFunction.valueForProgress(progress));
    }
    return value;
}

void AnimationLayer::advance()
{
    const double now = currentTime();
    std::vector<Entry> ended;
    for (const Entry& entry : m_entries) {
        if (!entry.stopped && entry.animation->endTime() <= now)
            ended.push_back(entry);
    }
    // Several may be due in one pass; an animation ending at 1.0 is reported before one ending at
    // 1.5, and equal end times keep the order added.
    std::stable_sort(ended.begin(), ended.end(),
        [](const Entry& a, const Entry& b) { return a.animation->endTime() < b.animation->endTime(); });
    for (const Entry& entry : ended) {
        // A delegate called earlier in this pass may have removed or replaced it.
        auto it = std::find_if(m_entries.begin(), m_entries.end(),
            [&](const Entry& e) { return e.animation == entry.animation; });
        if (it == m_entries.end() || it->stopped)
            continue;
        if (entry.animation->removedOnCompletion)
            m_entries.erase(it);
        else
            it->stopped = true;
        // The copy in ended still has stopped unset, so the delegate is told here. A kept entry is
        // marked by now, so removing it later tells no one.
        stop(entry, true);
    }
    updateTimer();
    if (!ended.empty())
        Q_EMIT needsDisplay();
}

void AnimationLayer::stop(Entry entry, bool finished)
{
    if (entry.stopped)
        return;
    if (const std::shared_ptr<AnimationDelegate> delegate = entry.animation->delegate)
        delegate->animationDidStop(*entry.animation, finished);
}

void AnimationLayer::updateTimer()
{
    // Finished entries that are kept do not count, so holding an end value needs no frames; an
    // animation still waiting to begin does count.
    const bool running
        = std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.stopped; });
    if (running && !m_frameTimer.isActive())
        m_frameTimer.start();
    else if (!running)
        m_frameTimer.stop();
}
