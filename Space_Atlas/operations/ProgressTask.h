#pragma once

// One weighted share of a performer's overall progress.
class ProgressTask {
public:
    virtual ~ProgressTask() = default;
    // The task's contribution to the overall progress, from 0 to its share.
    virtual double progress() const = 0;
    virtual double partOfTotalProgress() const = 0;
    virtual void setPartOfTotalProgress(double share) = 0;
    // Whether the task has done its share: performers decide completion from this, never
    // from the summed progress.
    virtual bool isComplete() const = 0;
};
