/*
 * Holds the performers' shared queues and the flag that stops them from starting further items.
 * Each queue is made on first use and never deleted, so no destructor runs for it at exit. For a
 * quick quit, stopStartingItems comes before waitUntilIdle.
 */
#include "Space_Atlas/operations/PerformerQueues.h"

#include <QThreadPool>

#include <atomic>

namespace {

std::atomic<bool> itemsStopped { false };

} // namespace

platform::SerialQueue& PerformerQueues::progressQueue()
{
    static auto* queue = new platform::SerialQueue("com.velmora.progressQueue");
    return *queue;
}

platform::SerialQueue& PerformerQueues::copyQueue()
{
    static auto* queue = new platform::SerialQueue("com.velmora.copyperformer");
    return *queue;
}

platform::SerialQueue& PerformerQueues::moveQueue()
{
    static auto* queue = new platform::SerialQueue("com.velmora.moveperformer");
    return *queue;
}

QThreadPool& PerformerQueues::removeQueue()
{
    static auto* pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(4);
        made->setObjectName("com.velmora.removeperformer");
        return made;
    }();
    return *pool;
}

void PerformerQueues::stopStartingItems()
{
    itemsStopped = true;
}

void PerformerQueues::resumeStartingItems()
{
    itemsStopped = false;
}

bool PerformerQueues::startsItems()
{
    return !itemsStopped;
}

void PerformerQueues::waitUntilIdle()
{
    removeQueue().waitForDone();
    // An empty job on a serial queue runs after those queued earlier, so its return means they are
    // done.
    copyQueue().sync([] {});
    moveQueue().sync([] {});
}
