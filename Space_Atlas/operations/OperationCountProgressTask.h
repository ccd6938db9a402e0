#pragma once

#include "Space_Atlas/operations/ProgressTask.h"

#include <cstdint>
#include <mutex>

// Progress as the share of finished units: share × completed ÷ total.
class OperationCountProgressTask : public ProgressTask {
public:
    explicit OperationCountProgressTask(double partOfTotalProgress);

    std::int64_t completed() const;
    std::int64_t totalCount() const { return m_totalCount; }
    // Set before the work starts.
    void setTotalCount(std::int64_t count) { m_totalCount = count; }
    void incrementCompleted(std::int64_t by);

    double progress() const override;
    double partOfTotalProgress() const override { return m_partOfTotalProgress; }
    void setPartOfTotalProgress(double share) override { m_partOfTotalProgress = share; }
    // Every unit finished; a task with nothing to count is done.
    bool isComplete() const override;

private:
    mutable std::recursive_mutex m_sync;
    std::int64_t m_completed = 0;
    std::int64_t m_totalCount = 0;
    double m_partOfTotalProgress = -1.0;
};
