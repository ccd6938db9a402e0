#pragma once

#include <functional>

// Runs the parts of one frame's work side by side: tasks 0 to count - 1 on a few worker
// threads and the calling thread, returning when all are done. For work that only reads
// shared data and writes its own results; called from the main thread only, never from
// inside a task.
namespace RadialWorkers {

constexpr int largestThreadCount = 4;

// How many parts a frame's work is best split into on this machine.
int partCount();

void run(int count, const std::function<void(int task)>& task);

} // namespace RadialWorkers
