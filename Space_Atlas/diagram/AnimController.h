#pragma once

#include <functional>

// Slows the growth of the ring count while a volume is being scanned: from the start of
// the scanning pulse, the rings appear one at a time, at most one more per second; a lower
// count is taken at once.
class AnimController {
public:
    // Seconds on any steady scale.
    using Clock = std::function<double()>;

    AnimController();
    explicit AnimController(Clock clock);

    void initAnimation();
    void stopAnimation();
    // The ring count allowed now for the proposed count.
    int checkNewLevels(int proposed);

    bool isLimiting() const { return mLastCheckLevels != 0; }

private:
    Clock m_clock;
    double mLastTick = 0.0;
    int mLastCheckLevels = 0;
};
