#pragma once

#include "foundation/Scheduler.h"

// Runs work on the main queue, after a delay measured by the steady clock.
class MainQueueScheduler : public Scheduler {
public:
    void after(int milliseconds, std::function<void()> work) override;
    qint64 nowMilliseconds() const override;
};
