/*
 * Computes values from the clock and not from a count of ticks, so a late tick skips frames
 * without stretching the animation. `run` calls `advance` once, then the timer or `advanceAll`
 * repeats it until the duration has passed. The last step writes the end values, runs the
 * completion and schedules the group's deletion.
 */
#include "VLCommonCocoaControls/AnimationGroup.h"

#include "VLCocoaPackage/BasicAnimation.h"

#include <QPointer>

#include <algorithm>

namespace {

// About 60 frames a second.
constexpr int animationGroupFrameMs = 16;
constexpr double animationGroupTimeTolerance = 1e-9;

} // namespace

AnimationGroup::AnimationGroup(QObject* owner, double duration, std::vector<Track> tracks,
    std::function<void()> completion, AnimationLayer::Clock clock)
    : QObject(owner)
    , m_duration(duration)
    , m_tracks(std::move(tracks))
    , m_completion(std::move(completion))
    , m_clock(std::move(clock))
{
    m_start = now();
    m_frameTimer.setInterval(animationGroupFrameMs);
    connect(&m_frameTimer, &QTimer::timeout, this, &AnimationGroup::advance);
}

AnimationGroup* AnimationGroup::run(QObject* owner, double duration, std::vector<Track> tracks,
    std::function<void()> completion, AnimationLayer::Clock clock)
{
    auto* group
        = new AnimationGroup(owner, duration, std::move(tracks), std::move(completion), std::move(clock));
    if (duration > 0.0)
        group->m_frameTimer.start();
    // Writes the first values at once instead of waiting for a tick.
    group->advance();
    return group;
}

double AnimationGroup::now() const
{
    return m_clock ? m_clock() : AnimationLayer::currentMediaTime();
}

void AnimationGroup::advance()
{
    if (m_finished)
        return;
    const double elapsed = now() - m_start;
    // A clock moved by exactly the duration may land a rounding error short of it.
    const bool done = m_duration <= 0.0 || elapsed >= m_duration - animationGroupTimeTolerance;
    // Testing `done` first avoids dividing by a zero duration. At 0.5 s of 2 s the curve receives
    // 0.25; the clamp covers a clock that moves back.
    const double progress = done
        ? 1.0
        : BasicAnimation::easeInEaseOut().valueForProgress(std::clamp(elapsed / m_duration, 0.0, 1.0));
    for (const Track& track : m_tracks)
        if (track.apply)
            track.apply(track.from + (track.to - track.from) * progress);
    if (!done)
        return;
    // Set before the completion runs, so a nested `advanceAll` cannot finish the group twice.
    m_finished = true;
    m_frameTimer.stop();
    // The completion may delete the owner, and with it this group.
    QPointer<AnimationGroup> self(this);
    // Moved into a local, so the function outlives the group if it deletes the owner.
    if (auto completion = std::move(m_completion))
        completion();
    if (self)
        self->deleteLater();
}

void AnimationGroup::advanceAll(QObject* owner)
{
    if (!owner)
        return;
    const auto groups = owner->findChildren<AnimationGroup*>();
    // Weak pointers, because one group's completion may delete others in the list.
    std::vector<QPointer<AnimationGroup>> alive(groups.begin(), groups.end());
    for (const auto& group : alive)
        if (group)
            group->advance();
}
