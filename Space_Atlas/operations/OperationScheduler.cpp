/*
 * Runs repeating ticks and delayed work on the main queue while letting callers start and stop
 * from other threads. Starting hands out an id at once and posts the creation of its QTimer;
 * stopping removes the id at once and posts the timer's destruction. The set of running ids,
 * guarded by the mutex, decides whether a posted creation or a timeout still counts, so a stop
 * that overtakes its start leaves no timer behind.
 */
#include "Space_Atlas/operations/OperationScheduler.h"

#include "platform/MainQueue.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <map>
#include <mutex>
#include <set>

namespace {

class MainLoopScheduler : public OperationScheduler, public std::enable_shared_from_this<MainLoopScheduler> {
public:
    std::int64_t nowMilliseconds() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    int startRepeating(int intervalMilliseconds, std::function<void()> tick) override
    {
        int id = 0;
        {
            // The id is registered before the block is posted, since the block creates no timer
            // for an id it can't find.
            std::lock_guard lock(m_lock);
            id = ++m_lastId;
            m_running.insert(id);
        }
        // The timer lives on the main thread; it is made and destroyed there.
        platform::MainQueue::async(
            [self = shared_from_this(), id, intervalMilliseconds, tick = std::move(tick)] {
                std::lock_guard lock(self->m_lock);
                if (!self->m_running.count(id))
                    return;
                auto* timer = new QTimer(QCoreApplication::instance());
                timer->setInterval(intervalMilliseconds);
                // The captured self keeps the scheduler alive while the timer exists.
                QObject::connect(timer, &QTimer::timeout, timer, [self, id, tick] {
                    {
                        std::lock_guard lock(self->m_lock);
                        if (!self->m_running.count(id))
                            return;
                    }
                    // Called with the mutex released: std::mutex is not recursive, so a tick that
                    // calls stopRepeating() would otherwise deadlock.
                    tick();
                });
                self->m_timers[id] = timer;
                timer->start();
            });
        return id;
    }

    void stopRepeating(int id) override
    {
        {
            std::lock_guard lock(m_lock);
            m_running.erase(id);
        }
        platform::MainQueue::async([self = shared_from_this(), id] {
            QTimer* timer = nullptr;
            {
                std::lock_guard lock(self->m_lock);
                auto found = self->m_timers.find(id);
                if (found == self->m_timers.end())
                    return;
                timer = found->second;
                self->m_timers.erase(found);
            }
            timer->stop();
            // Deferred deletion lets a timeout still being delivered by this timer finish first.
            timer->deleteLater();
        });
    }

    void after(int delayMilliseconds, std::function<void()> work) override
    {
        platform::MainQueue::asyncAfter(delayMilliseconds, std::move(work));
    }

private:
    std::mutex m_lock;
    int m_lastId = 0;
    std::set<int> m_running;
    std::map<int, QTimer*> m_timers;
};

} // namespace

std::shared_ptr<OperationScheduler> OperationScheduler::standard()
{
    // It has to be owned by a shared_ptr, because the methods call shared_from_this().
    static const std::shared_ptr<OperationScheduler> scheduler = std::make_shared<MainLoopScheduler>();
    return scheduler;
}
