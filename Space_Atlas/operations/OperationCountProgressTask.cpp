/*
 * Counts finished units under a lock, so that increments from several threads are not lost.
 */
#include "Space_Atlas/operations/OperationCountProgressTask.h"

OperationCountProgressTask::OperationCountProgressTask(double partOfTotalProgress)
    : m_partOfTotalProgress(partOfTotalProgress)
{
}

std::int64_t OperationCountProgressTask::completed() const
{
    std::lock_guard lock(m_sync);
    return m_completed;
}

void OperationCountProgressTask::incrementCompleted(std::int64_t by)
{
    std::lock_guard lock(m_sync);
    m_completed += by;
}

double OperationCountProgressTask::progress() const
{
    std::lock_guard lock(m_sync);
    // Avoids dividing by zero; isComplete() is nevertheless true then.
    if (m_totalCount < 1)
        return 0.0;
    // A share of 0.5 with 3 of 4 units finished gives 0.375.
    return m_partOfTotalProgress * double(m_completed) / double(m_totalCount);
}

bool OperationCountProgressTask::isComplete() const
{
    std::lock_guard lock(m_sync);
    return m_completed >= m_totalCount;
}
