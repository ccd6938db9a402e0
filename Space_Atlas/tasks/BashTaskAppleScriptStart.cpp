/*
 * Starts a script as a child process, polls it on the scheduler until it is gone, then finishes on
 * the background queue. A shared Run travels through the callbacks and carries the handlers from
 * the start to the last delivery. A start that fails follows the same path without a child, so its
 * first poll ends it. The first result delivered, time-out or end, takes the handler, and a later
 * one is dropped.
 */
#include "Space_Atlas/tasks/BashTaskAppleScriptStart.h"

#include "Space_Atlas/tasks/AppleScriptsManager2.h"
#include "Space_Atlas/tasks/BashTaskQueues.h"
#include "Space_Atlas/tasks/BashTasksManager.h"
#include "foundation/Scheduler.h"
#include "platform/MainQueue.h"

// One run's state. The callbacks keep it alive; everything but the child's handle and the
// output path, which the background finish reads after polling has stopped, is touched on the
// main thread only.
struct BashTaskAppleScriptStart::Run {
    explicit Run(Scheduler& scheduler)
        : scheduler(scheduler)
    {
    }

    Scheduler& scheduler;
    std::shared_ptr<ChildProcess> child;
    QString outputPath;
    std::function<void(const BashTaskExecutionResult&)> resultHandler;
    std::function<void()> executionCompletion;
    std::optional<double> timeout;
    // Set only for a run with a time-out, and cleared once that has been reported, so later polls
    // skip the check.
    std::optional<qint64> timeoutStart;
};

void BashTaskAppleScriptStart::startWithInvocation(BashTaskStartInvocation invocation)
{
    if (invocation.parameters.useAdminPrivileges) {
        BashTasksManager::elevate(m_manager, std::move(invocation));
        return;
    }
    const std::shared_ptr<BashTasksManager> manager = m_manager.lock();
    if (!manager) {
        // The manager and its scheduler are gone: the script was never started.
        invocation.finish({});
        return;
    }
    auto run = std::make_shared<Run>(manager->scheduler());
    run->outputPath = invocation.parameters.outputPath;
    run->resultHandler = std::move(invocation.resultHandler);
    run->executionCompletion = std::move(invocation.executionCompletion);
    run->timeout = invocation.timeout;
    AppleScriptsManager2::runWithAppleScript(
        invocation.parameters, [run](bool success, std::shared_ptr<ChildProcess> child) {
            handleScriptReply(run, success, std::move(child));
        });
}

void BashTaskAppleScriptStart::handleScriptReply(
    const std::shared_ptr<Run>& run, bool success, std::shared_ptr<ChildProcess> child)
{
    Scheduler& scheduler = run->scheduler;
    // The time-out counts from the start of the process, not from the task's.
    if (run->timeout)
        run->timeoutStart = scheduler.nowMilliseconds();
    if (success)
        run->child = std::move(child);
    scheduler.async([run] { pollProcess(run); });
}

void BashTaskAppleScriptStart::pollProcess(const std::shared_ptr<Run>& run)
{
    if (!run->child || !run->child->isRunning()) {
        BashTaskQueues::background([run] { finishWithOutput(run); });
        return;
    }
    Scheduler& scheduler = run->scheduler;
    // The comparison is strict: with a time-out of 2 seconds, 2000 ms elapsed is not enough, while
    // a poll at 2500 ms reports.
    if (run->timeout && run->timeoutStart
        && double(scheduler.nowMilliseconds() - *run->timeoutStart) > *run->timeout * 1000.0) {
        run->timeoutStart.reset();
        deliverResult(run, { true, true, std::nullopt });
    }
    // Polling goes on after a time-out, because executionCompletion, which removes the folder,
    // must wait until the process has ended.
    scheduler.after(pollIntervalMilliseconds, [run] { pollProcess(run); });
}

void BashTaskAppleScriptStart::finishWithOutput(const std::shared_ptr<Run>& run)
{
    // The output is read while the argument is built, before executionCompletion deletes the
    // folder that holds it.
    deliverResult(
        run, { run->child != nullptr, false, BashTaskExecutionResult::errorsInOutputAtURL(run->outputPath) });
    if (run->executionCompletion)
        run->executionCompletion();
}

void BashTaskAppleScriptStart::deliverResult(
    const std::shared_ptr<Run>& run, const BashTaskExecutionResult& result)
{
    platform::MainQueue::async([run, result] {
        if (!run->resultHandler)
            return;
        const auto handler = std::move(run->resultHandler);
        run->resultHandler = nullptr;
        handler(result);
    });
}
