#include "Space_Atlas/operations/PerformerProgress.h"

#include "Space_Atlas/operations/OperationScheduler.h"
#include "Space_Atlas/operations/OperationTimerProgressTask.h"
#include "Space_Atlas/operations/PerformerQueues.h"

PerformerProgress::PerformerProgress(std::shared_ptr<OperationScheduler> scheduler)
    : m_scheduler(std::move(scheduler))
{
}

std::shared_ptr<OperationTimerProgressTask> PerformerProgress::startTimerTask() const
{
    constexpr double timerShare = 0.4;
    constexpr double timerSeconds = 2.0;
    const std::shared_ptr<OperationScheduler> scheduler = m_scheduler;
    auto task = std::make_shared<OperationTimerProgressTask>(
        timerShare, timerSeconds, [scheduler] { return scheduler->nowMilliseconds(); });
    task->start();
    return task;
}

void PerformerProgress::start(std::vector<std::shared_ptr<ProgressTask>> tasks,
    std::function<void(double)> report, std::function<void()> completion, std::shared_ptr<void> owner)
{
    {
        std::lock_guard lock(m_lock);
        m_tasks = std::move(tasks);
        m_report = std::move(report);
        m_completion = std::move(completion);
        m_owner = owner;
        m_completing = false;
        m_timerRunning = true;
        // The running timer keeps the owner; the owner keeps this object, never the other way
        // round, so a run whose completion never comes (the program ends first) leaves no
        // cycle behind once its timer is gone.
        m_timer = m_scheduler->startRepeating(
            tickMilliseconds, [self = shared_from_this(), owner = std::move(owner)] { self->updateProgress(); });
    }
    updateProgress();
}

void PerformerProgress::updateProgress()
{
    PerformerQueues::progressQueue().async([self = shared_from_this()] { self->calculateProgress(); });
}

void PerformerProgress::calculateProgress()
{
    std::function<void(double)> report;
    double sum = 0.0;
    {
        std::lock_guard lock(m_lock);
        bool complete = true;
        for (const std::shared_ptr<ProgressTask>& task : m_tasks) {
            sum += task->progress();
            complete = complete && task->isComplete();
        }
        // The completion is scheduled before this tick's report goes out, so whoever hears
        // the report finds the completion already on its way.
        if (complete && !m_completing && m_completion) {
            m_completing = true;
            // Locked before the timer that holds it is stopped; the completion holds it on.
            m_scheduler->after(completionDelayMilliseconds, [self = shared_from_this(), owner = m_owner.lock()] {
                PerformerQueues::progressQueue().async([self, owner] { self->runCompletion(); });
            });
            if (m_timerRunning) {
                m_timerRunning = false;
                m_scheduler->stopRepeating(m_timer);
            }
        }
        report = m_report;
    }
    if (report)
        report(sum);
}

void PerformerProgress::runCompletion()
{
    std::function<void()> completion;
    {
        std::lock_guard lock(m_lock);
        completion = std::move(m_completion);
        m_completion = nullptr;
        m_report = nullptr;
    }
    if (completion)
        completion();
}
