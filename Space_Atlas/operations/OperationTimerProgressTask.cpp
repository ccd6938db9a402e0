/*
 * Turns a clock reading into a share of total progress. The first start() fixes the time from
 * which progress() and isComplete() measure, and finish() overrides the estimate with the full
 * share. State and start time are read and written under one mutex.
 */
#include "Space_Atlas/operations/OperationTimerProgressTask.h"

#include <chrono>

OperationTimerProgressTask::OperationTimerProgressTask(
    std::optional<double> partOfTotalProgress, double duration, Clock clock)
    : m_duration(duration)
    , m_partOfTotalProgress(partOfTotalProgress.value_or(-1.0))
    , m_clock(std::move(clock))
{
}

OperationTimerProgressTask::Clock OperationTimerProgressTask::steadyClock()
{
    return [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
}

OperationTimerProgressTask::State OperationTimerProgressTask::state() const
{
    std::lock_guard lock(m_sync);
    return m_state;
}

std::optional<std::int64_t> OperationTimerProgressTask::startTime() const
{
    std::lock_guard lock(m_sync);
    return m_startTime;
}

void OperationTimerProgressTask::start()
{
    std::lock_guard lock(m_sync);
    // A repeated start keeps the first start time, and after finish() it doesn't reopen the task.
    if (m_startTime)
        return;
    m_startTime = m_clock();
    m_state = State::inProgress;
}

void OperationTimerProgressTask::finish()
{
    std::lock_guard lock(m_sync);
    m_state = State::finished;
}

double OperationTimerProgressTask::elapsedSeconds() const
{
    // Takes no lock itself; its callers here already hold m_sync.
    return m_startTime ? double(m_clock() - *m_startTime) / 1000.0 : 0.0;
}

double OperationTimerProgressTask::progress() const
{
    std::lock_guard lock(m_sync);
    if (m_partOfTotalProgress <= 0.0)
        return 0.0;
    switch (m_state) {
    case State::none:
        return 0.0;
    case State::finished:
        return m_partOfTotalProgress;
    case State::inProgress:
        break;
    }
    const double elapsed = elapsedSeconds();
    // With a share of 0.4 and a duration of 10, 2.5 seconds give 0.4 * 2.5 / 10 = 0.1, and 12
    // seconds give 0.4. A zero duration fails this test, so it never divides.
    if (m_duration > elapsed)
        return m_partOfTotalProgress * elapsed / m_duration;
    return m_partOfTotalProgress;
}

bool OperationTimerProgressTask::isComplete() const
{
    std::lock_guard lock(m_sync);
    return m_state == State::finished || (m_state == State::inProgress && elapsedSeconds() >= m_duration);
}
