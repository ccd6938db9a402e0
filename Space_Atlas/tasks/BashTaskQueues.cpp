/*
 * Queues work on Qt's global pool, where it may wait until a thread is free.
 */
#include "Space_Atlas/tasks/BashTaskQueues.h"

#include "platform/ThreadHandOff.h"

#include <QThreadPool>

namespace BashTaskQueues {

void background(std::function<void()> work)
{
    QThreadPool::globalInstance()->start(platform::ThreadHandOff::posted(std::move(work)));
}

} // namespace BashTaskQueues
