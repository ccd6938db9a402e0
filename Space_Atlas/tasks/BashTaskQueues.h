#pragma once

#include <functional>

// The background queue that builds script texts and reads finished tasks' output: Qt's global
// thread pool, which the application waits for as it goes down.
namespace BashTaskQueues {

void background(std::function<void()> work);

} // namespace BashTaskQueues
