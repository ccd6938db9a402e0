/*
 * Runs statx calls through io_uring, using a fixed set of slots that tie each request to its
 * answer buffer. A slot leaves the free list when a call is made, its number travels with the
 * request, and nextAnswer() finds the call again by it. The slot is freed only by the following
 * nextAnswer() or drain(), so the caller can read the attributes in between. Once the kernel
 * refuses a submission, later calls are made directly and their answers leave by the same route.
 * Nothing here locks.
 */
#include "platform/StatxRing.h"

#include "platform/StatxAttributes.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <liburing.h>

namespace platform {

namespace {

// Calls in flight per ring: a few folders' worth of entries.
constexpr unsigned kRingCapacity = 256;

bool turnedOff()
{
    const char* setting = std::getenv("SPACE_ATLAS_IO_URING");
    return setting
        && (std::strcmp(setting, "off") == 0 || std::strcmp(setting, "0") == 0 || std::strcmp(setting, "no") == 0);
}

// Sets up a small ring and makes one real statx call through it: a kernel without io_uring,
// without its statx, or a seccomp profile that refuses it all show here.
const char* probeRefusal()
{
    io_uring ring;
    if (int result = io_uring_queue_init(4, &ring, 0); result < 0)
        return std::strerror(-result);
    const char* refusal = nullptr;
    // A null probe decides nothing; the trial call below then does.
    io_uring_probe* probe = io_uring_get_probe_ring(&ring);
    if (probe && !io_uring_opcode_supported(probe, IORING_OP_STATX)) {
        refusal = "statx not supported";
    } else {
        struct statx answer;
        io_uring_sqe* request = io_uring_get_sqe(&ring);
        io_uring_prep_statx(request, AT_FDCWD, "/", StatxAttributes::flags, StatxAttributes::mask, &answer);
        io_uring_cqe* reply = nullptr;
        if (int result = io_uring_submit_and_wait(&ring, 1); result < 0)
            refusal = std::strerror(-result);
        else if (io_uring_wait_cqe(&ring, &reply) < 0 || !reply)
            refusal = "no answer";
        else if (reply->res < 0)
            refusal = std::strerror(-reply->res);
        if (reply)
            io_uring_cqe_seen(&ring, reply);
    }
    if (probe)
        io_uring_free_probe(probe);
    io_uring_queue_exit(&ring);
    return refusal;
}

} // namespace

bool StatxRing::available()
{
    // The static is initialised once even when several threads ask together, so later changes to
    // the environment have no effect.
    static const bool usable = [] {
        if (turnedOff()) {
            qInfo("Folder walks make one statx call at a time: io_uring turned off (SPACE_ATLAS_IO_URING)");
            return false;
        }
        if (const char* refusal = probeRefusal()) {
            qInfo("Folder walks make one statx call at a time: io_uring unavailable (%s)", refusal);
            return false;
        }
        qInfo("Folder walks keep many statx calls in flight through io_uring");
        return true;
    }();
    return usable;
}

std::unique_ptr<StatxRing> StatxRing::create()
{
    if (!available())
        return nullptr;
    auto ring = std::make_unique<io_uring>();
    if (io_uring_queue_init(kRingCapacity, ring.get(), 0) < 0)
        return nullptr;
    return std::unique_ptr<StatxRing>(new StatxRing(std::move(ring), kRingCapacity));
}

StatxRing::StatxRing(std::unique_ptr<io_uring> ring, unsigned capacity)
    : m_ring(std::move(ring))
    , m_capacity(capacity)
    , m_answers(new struct statx[capacity]) // the kernel fills them
    , m_calls(capacity)
{
    m_freeSlots.reserve(capacity);
    m_queuedSlots.reserve(capacity);
    // Pushed from high to low, so that takeSlot(), which takes from the back, hands out slot 0
    // first.
    for (unsigned slot = capacity; slot-- > 0;)
        m_freeSlots.push_back(slot);
}

StatxRing::~StatxRing()
{
    // The kernel may still write into m_answers and use the callers' descriptors, so the calls
    // must finish before the members go.
    drain();
    io_uring_queue_exit(m_ring.get());
}

unsigned StatxRing::takeSlot(int folderFd, const char* name, std::uint64_t tag)
{
    // back() needs a free slot, so callNow() too may only be called when the ring is not full().
    const unsigned slot = m_freeSlots.back();
    m_freeSlots.pop_back();
    m_calls[slot] = { tag, folderFd, name, 0 };
    return slot;
}

void StatxRing::queue(int folderFd, const char* name, std::uint64_t tag)
{
    const unsigned slot = takeSlot(folderFd, name, tag);
    if (m_refused) {
        callDirectly(slot);
        return;
    }
    io_uring_sqe* request = io_uring_get_sqe(m_ring.get());
    if (!request) { // the submission queue is full of what was queued: send it first
        // This slot is not in m_queuedSlots yet, so a refusal inside submit() does not cover it
        // and it must be called directly here.
        submit();
        if (m_refused) {
            callDirectly(slot);
            return;
        }
        request = io_uring_get_sqe(m_ring.get());
    }
    io_uring_prep_statx(request, folderFd, name, StatxAttributes::flags, StatxAttributes::mask, &m_answers[slot]);
    // Answers can complete in any order; the slot number is what leads back to the call.
    io_uring_sqe_set_data64(request, slot);
    m_queuedSlots.push_back(slot);
}

std::uint64_t StatxRing::callNow(int folderFd, const char* name, std::uint64_t tag)
{
    const unsigned slot = takeSlot(folderFd, name, tag);
    const auto start = std::chrono::steady_clock::now();
    callDirectly(slot);
    return std::uint64_t(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
            .count());
}

void StatxRing::submit()
{
    while (!m_queuedSlots.empty()) {
        const int sent = io_uring_submit(m_ring.get());
        if (sent > 0) {
            // The kernel takes requests in the order queued, perhaps only some: with 10 queued and
            // 6 sent, the first 6 slots are dropped and the loop tries the other 4.
            m_queuedSlots.erase(m_queuedSlots.begin(), m_queuedSlots.begin() + std::min<std::size_t>(std::size_t(sent), m_queuedSlots.size()));
        } else if (sent != -EINTR && sent != -EAGAIN && sent != -EBUSY) {
            qWarning("io_uring refused statx requests (%s): calling statx directly", std::strerror(-sent));
            // Calls the kernel took earlier still answer through the ring; only those left in
            // m_queuedSlots are made here.
            m_refused = true;
            for (const unsigned slot : m_queuedSlots)
                callDirectly(slot);
            m_queuedSlots.clear();
        }
    }
}

void StatxRing::callDirectly(unsigned slot)
{
    Call& call = m_calls[slot];
    call.error = ::statx(call.folderFd, call.name, StatxAttributes::flags, StatxAttributes::mask, &m_answers[slot]) == 0
        ? 0
        : errno;
    m_directAnswers.push_back(slot);
}

void StatxRing::releaseAnswered()
{
    if (m_answeredSlot >= 0)
        m_freeSlots.push_back(unsigned(m_answeredSlot));
    m_answeredSlot = -1;
}

// Expects an empty m_directAnswers and a released last slot, because unanswered() counts both:
// otherwise it could wait for a reply that never comes.
io_uring_cqe* StatxRing::reply(bool wait)
{
    io_uring_cqe* reply = nullptr;
    if (io_uring_peek_cqe(m_ring.get(), &reply) == 0 && reply)
        return reply;
    // Everything unanswered is with the kernel now.
    while (wait && unanswered() > 0) {
        const int result = io_uring_wait_cqe(m_ring.get(), &reply);
        if (result == 0 && reply)
            return reply;
        if (result != -EINTR && result != -EAGAIN)
            break;
    }
    return nullptr;
}

bool StatxRing::nextAnswer(Answer& answer, bool wait)
{
    // Releasing first lets unanswered() count only calls still owed an answer, and submitting
    // before the wait ensures that the kernel has them. The previous answer's attributes end here,
    // even when this call returns false.
    releaseAnswered();
    submit();
    unsigned slot = 0;
    int error = 0;
    if (!m_directAnswers.empty()) {
        slot = m_directAnswers.front();
        m_directAnswers.pop_front();
        error = m_calls[slot].error;
    } else if (io_uring_cqe* answered = reply(wait)) {
        slot = unsigned(io_uring_cqe_get_data64(answered));
        // A failed call carries its negated errno: -2 becomes error 2. The reply is read before it
        // is marked seen, since the kernel may then reuse its entry.
        error = answered->res < 0 ? -answered->res : 0;
        io_uring_cqe_seen(m_ring.get(), answered);
    } else {
        return false;
    }
    m_answeredSlot = int(slot);
    answer.tag = m_calls[slot].tag;
    answer.name = m_calls[slot].name;
    answer.error = error;
    answer.attributes = &m_answers[slot];
    return true;
}

void StatxRing::drain()
{
    Answer answer;
    // The slot of the last answer still counts as unanswered, so after three calls and three
    // answers unanswered() is 1; one more nextAnswer() frees it and returns false.
    while (unanswered() > 0 && nextAnswer(answer, true)) {
    }
    releaseAnswered();
}

} // namespace platform
