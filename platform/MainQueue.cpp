/*
 * Brings closures to the application's thread through Qt's event loop, wrapping those it posts
 * itself with ThreadHandOff. Without an application object async and asyncAfter drop the work,
 * while sync runs it on the calling thread.
 */
#include "platform/MainQueue.h"

#include "platform/ThreadHandOff.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace platform {

void MainQueue::async(std::function<void()> work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, ThreadHandOff::posted(std::move(work)), Qt::QueuedConnection);
}

void MainQueue::asyncAfter(int milliseconds, std::function<void()> work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (isMainThread()) {
        QTimer::singleShot(milliseconds, app, std::move(work));
        return;
    }
    // A timer must be started on the thread that owns its context.
    QMetaObject::invokeMethod(app,
        ThreadHandOff::posted([milliseconds, work = std::move(work), app]() mutable {
            // For a call from another thread the delay starts here, when the posted closure runs,
            // so time spent in the queue comes on top.
            QTimer::singleShot(milliseconds, app, std::move(work));
        }),
        Qt::QueuedConnection);
}

void MainQueue::sync(const std::function<void()>& work)
{
    QCoreApplication* app = QCoreApplication::instance();
    // A blocking queued call from the main thread to itself would deadlock.
    if (!app || isMainThread()) {
        work();
        return;
    }
    // Capturing by reference works because the blocking call below keeps this frame alive until
    // the closure has run.
    auto run = ThreadHandOff::posted([&work] {
        work();
        ThreadHandOff::release(&work);
    });
    QMetaObject::invokeMethod(app, std::move(run), Qt::BlockingQueuedConnection);
    ThreadHandOff::acquire(&work);
}

bool MainQueue::isMainThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace platform
