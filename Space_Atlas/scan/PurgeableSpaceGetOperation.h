#pragma once

#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class SerialQueue;
}

// Where the purgeable byte count of a volume comes from. It may block for a while and is
// always called on the reading's own queue.
using PurgeableSpaceEstimate = std::function<std::uint64_t(const QUrl& volume)>;

// One reading of the purgeable space of a volume, run on a private serial queue so that
// the caller decides when, and on which thread, it waits for the value.
class PurgeableSpaceGetOperation {
public:
    explicit PurgeableSpaceGetOperation(QUrl url, PurgeableSpaceEstimate estimate = systemEstimate());
    ~PurgeableSpaceGetOperation();
    PurgeableSpaceGetOperation(const PurgeableSpaceGetOperation&) = delete;
    PurgeableSpaceGetOperation& operator=(const PurgeableSpaceGetOperation&) = delete;

    // The system's estimate. Linux keeps no purgeable space: it answers 0 bytes.
    static PurgeableSpaceEstimate systemEstimate();

    const QUrl& url() const { return m_url; }

    // Queues one reading and returns at once. The completion, when given, runs on the
    // reading's queue (not on the main thread) with the value just read.
    void performWithCompletion(std::function<void(std::uint64_t)> completion = {});

    // Waits for the readings queued so far and answers the last value, 0 before any.
    // Never call it on the main thread: a reading may take a noticeable time.
    std::uint64_t purgeableSpaceValue();

private:
    struct State;

    QUrl m_url;
    std::shared_ptr<State> m_state;
    std::unique_ptr<platform::SerialQueue> m_queue;
};
