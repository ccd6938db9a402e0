/*
 * Limits how fast a count may rise, from the time of the last step and the count reached. A stored
 * count of zero means no limit.
 */
#include "Space_Atlas/diagram/AnimController.h"

#include <chrono>
#include <utility>

namespace {

double steadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

constexpr int deepestAnimatedCount = 13;

} // namespace

AnimController::AnimController()
    : AnimController(steadySeconds)
{
}

AnimController::AnimController(Clock clock)
    : m_clock(std::move(clock))
{
}

void AnimController::initAnimation()
{
    mLastTick = m_clock();
    mLastCheckLevels = 1;
}

void AnimController::stopAnimation()
{
    mLastTick = 0.0;
    mLastCheckLevels = 0;
}

int AnimController::checkNewLevels(int proposed)
{
    // A lower proposal leaves the stored count alone, so a later rise continues from there.
    if (mLastCheckLevels == 0 || proposed <= mLastCheckLevels)
        return proposed;
    if (mLastCheckLevels > deepestAnimatedCount - 1)
        return deepestAnimatedCount;
    const double now = m_clock();
    // Started at 10.0 with 5 proposed, a call at 10.5 gives 1 and one at 11.0 gives 2; a next call
    // at 15.0 still adds just one, giving 3.
    if (now - mLastTick >= 1.0) {
        ++mLastCheckLevels;
        mLastTick = now;
    }
    return mLastCheckLevels;
}
