#pragma once

#include "ManualScheduler.h"

#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/OperationPerformerListener.h"
#include "Space_Atlas/operations/PerformerQueues.h"

#include <QFile>
#include <QStringList>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// Records what a performer reports, with the scheduler's time of each report.
class RecordingListener : public OperationPerformerListener {
public:
    struct Completion {
        std::vector<std::shared_ptr<OperationItem>> items;
        QStringList removedPaths;
        QStringList processedPaths;
        std::int64_t at = 0;
    };

    explicit RecordingListener(std::shared_ptr<ManualScheduler> scheduler)
        : m_scheduler(std::move(scheduler))
    {
    }

    void operationPerformerDidUpdateProgress(OperationPerformer*, double progress) override
    {
        std::lock_guard lock(m_lock);
        m_progress.push_back({ progress, m_scheduler->nowMilliseconds() });
        m_changed.notify_all();
    }

    void operationPerformerDidCompleteItems(const std::vector<std::shared_ptr<OperationItem>>& items,
        const QByteArrayList& removedPaths, const QByteArrayList& processedPaths) override
    {
        std::lock_guard lock(m_lock);
        m_completions.push_back(
            { items, decoded(removedPaths), decoded(processedPaths), m_scheduler->nowMilliseconds() });
        m_changed.notify_all();
    }

    std::size_t progressCount() const
    {
        std::lock_guard lock(m_lock);
        return m_progress.size();
    }
    std::vector<std::pair<double, std::int64_t>> progress() const
    {
        std::lock_guard lock(m_lock);
        return m_progress;
    }
    std::vector<Completion> completions() const
    {
        std::lock_guard lock(m_lock);
        return m_completions;
    }

    // Waits (for real events, with a generous limit) until `done` holds.
    bool waitUntil(const std::function<bool()>& done)
    {
        std::unique_lock<std::recursive_mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::seconds(30), done);
    }

    // Drives the clock in half-second steps until the completion report arrives. Before each
    // step the performers' work queues are let finish what they hold, and every tick's
    // report is awaited before the clock moves on, so the clock never outruns the work.
    // Answers false when the run does not complete within a minute of its clock.
    bool runToCompletion(ManualScheduler& scheduler)
    {
        if (!waitUntil([this] { return !m_progress.empty(); })) {
            ADD_FAILURE() << "no first progress report";
            return false;
        }
        for (int step = 0; step < 120; ++step) {
            PerformerQueues::removeQueue().waitForDone();
            PerformerQueues::copyQueue().sync([] {});
            PerformerQueues::moveQueue().sync([] {});
            std::size_t reports = progressCount();
            const ManualScheduler::Fired fired = scheduler.advance(500);
            if (fired.delayed > 0) {
                const bool completed = waitUntil([this] { return !m_completions.empty(); });
                if (!completed)
                    ADD_FAILURE() << "no completion report at " << scheduler.nowMilliseconds();
                return completed;
            }
            if (fired.ticks > 0
                && !waitUntil([&] { return m_progress.size() >= reports + std::size_t(fired.ticks); })) {
                ADD_FAILURE() << "no progress report for the tick at " << scheduler.nowMilliseconds();
                return false;
            }
        }
        ADD_FAILURE() << "the run did not complete";
        return false;
    }

private:
    std::shared_ptr<ManualScheduler> m_scheduler;
    mutable std::recursive_mutex m_lock;
    std::condition_variable_any m_changed;
    std::vector<std::pair<double, std::int64_t>> m_progress;
    // The paths as text, for comparing with the fixtures' paths.
    static QStringList decoded(const QByteArrayList& paths)
    {
        QStringList texts;
        for (const QByteArray& path : paths)
            texts << QFile::decodeName(path);
        return texts;
    }

    std::vector<Completion> m_completions;
};
