#pragma once

#include "Space_Atlas/operations/ProgressTask.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class OperationScheduler;
class OperationTimerProgressTask;

// The progress and completion scheme of the performers: the weighted tasks are summed and
// reported at the start and on every tick of a one-second timer, on the progress queue.
// When every task is complete the timer stops and, half a second later, the completion
// report runs, exactly once. The run's owner (its performer) is kept alive until then by the
// timer and the pending completion, not by this object, which the owner holds.
class PerformerProgress : public std::enable_shared_from_this<PerformerProgress> {
public:
    static constexpr int tickMilliseconds = 1000;
    static constexpr int completionDelayMilliseconds = 500;

    explicit PerformerProgress(std::shared_ptr<OperationScheduler> scheduler);

    const std::shared_ptr<OperationScheduler>& scheduler() const { return m_scheduler; }

    // The running-time task every performer weighs in: 40 % of the bar over its first two
    // seconds, so a run that reports few steps still moves. Started at once.
    std::shared_ptr<OperationTimerProgressTask> startTimerTask() const;

    // Starts the reports; a completion stored by an earlier start is dropped.
    void start(std::vector<std::shared_ptr<ProgressTask>> tasks, std::function<void(double)> report,
        std::function<void()> completion, std::shared_ptr<void> owner);
    // The timer's action: one progress computation on the progress queue.
    void updateProgress();

private:
    void calculateProgress();
    void runCompletion();

    std::shared_ptr<OperationScheduler> m_scheduler;
    std::mutex m_lock;
    std::vector<std::shared_ptr<ProgressTask>> m_tasks;
    std::function<void(double)> m_report;
    std::function<void()> m_completion;
    std::weak_ptr<void> m_owner;
    int m_timer = 0;
    bool m_timerRunning = false;
    bool m_completing = false;
};
