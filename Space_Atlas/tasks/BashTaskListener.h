#pragma once

#include <memory>

class BashTask;

// Told when a task starts and when it has finished; held weakly by the task.
class BashTaskListener {
public:
    virtual ~BashTaskListener() = default;
    // On the thread that starts the task.
    virtual void taskDidStart(const std::shared_ptr<BashTask>& task) = 0;
    // On the main thread, after the task's folder has been removed.
    virtual void taskDidFinish(const std::shared_ptr<BashTask>& task) = 0;
};
