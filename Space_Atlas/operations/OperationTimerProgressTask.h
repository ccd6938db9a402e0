#pragma once

#include "Space_Atlas/operations/ProgressTask.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

// Progress estimated from elapsed time: rises linearly to the share in `duration` seconds,
// stays there until finish().
class OperationTimerProgressTask : public ProgressTask {
public:
    enum class State { none = 0, inProgress = 1, finished = 2 };
    // A monotonic clock in milliseconds.
    using Clock = std::function<std::int64_t()>;

    // Without a share the task contributes nothing (-1.0).
    OperationTimerProgressTask(
        std::optional<double> partOfTotalProgress, double duration, Clock clock = steadyClock());

    static Clock steadyClock();

    double duration() const { return m_duration; }
    void setDuration(double seconds) { m_duration = seconds; }
    State state() const;
    // The clock's time of the first start(), in milliseconds.
    std::optional<std::int64_t> startTime() const;
    void start();
    void finish();

    double progress() const override;
    double partOfTotalProgress() const override { return m_partOfTotalProgress; }
    void setPartOfTotalProgress(double share) override { m_partOfTotalProgress = share; }
    // Finished, or `duration` seconds have passed since the start.
    bool isComplete() const override;

private:
    double elapsedSeconds() const;

    double m_duration;
    State m_state = State::none;
    double m_partOfTotalProgress;
    mutable std::recursive_mutex m_sync;
    std::optional<std::int64_t> m_startTime;
    Clock m_clock;
};
