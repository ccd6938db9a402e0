/*
 * Runs a caller-supplied estimate on a private serial queue and keeps the last value there.
 * Queuing a reading returns at once, while asking for the value waits its turn on the same queue,
 * so the two need no lock between them.
 */
#include "Space_Atlas/scan/PurgeableSpaceGetOperation.h"

#include "platform/SerialQueue.h"

#include <optional>

// Touched only on the queue, so it needs no lock.
struct PurgeableSpaceGetOperation::State {
    PurgeableSpaceEstimate estimate;
    std::optional<std::uint64_t> purgeableSpace;
};

PurgeableSpaceGetOperation::PurgeableSpaceGetOperation(QUrl url, PurgeableSpaceEstimate estimate)
    : m_url(std::move(url))
    , m_state(std::make_shared<State>())
    , m_queue(std::make_unique<platform::SerialQueue>("com.velmora.get.pergeable.space"))
{
    m_state->estimate = estimate ? std::move(estimate) : systemEstimate();
}

// The queue's destructor lets a queued reading finish before the state goes.
PurgeableSpaceGetOperation::~PurgeableSpaceGetOperation() = default;

PurgeableSpaceEstimate PurgeableSpaceGetOperation::systemEstimate()
{
    return [](const QUrl&) -> std::uint64_t { return 0; };
}

void PurgeableSpaceGetOperation::performWithCompletion(std::function<void(std::uint64_t)> completion)
{
    // The job carries its own URL copy and a share of the state, so it uses nothing of this
    // object.
    m_queue->async([state = m_state, url = m_url, completion = std::move(completion)] {
        const std::uint64_t value = state->estimate(url);
        state->purgeableSpace = value;
        if (completion)
            completion(value);
    });
}

std::uint64_t PurgeableSpaceGetOperation::purgeableSpaceValue()
{
    std::uint64_t value = 0;
    // The read lines up behind readings already queued, so it sees their result rather than an
    // earlier one.
    m_queue->sync([&] { value = m_state->purgeableSpace.value_or(0); });
    return value;
}
