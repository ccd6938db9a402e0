#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

struct io_uring;
struct io_uring_cqe;
struct statx;

namespace platform {

// Many statx calls in flight at once through io_uring, each relative to an open folder:
// while the kernel reads inodes from disk in parallel, the caller goes on with other work
// and takes the answers as they come. One ring serves one thread.
class StatxRing {
public:
    struct Answer {
        std::uint64_t tag; // as queued
        const char* name; // as queued
        int error; // errno of the call; 0 when `attributes` hold the answer
        const struct statx* attributes; // valid until the next call of nextAnswer()
    };

    // Whether io_uring runs statx in this process: decided once, on first use, and logged.
    // SPACE_ATLAS_IO_URING=off in the environment turns it off, as where the kernel or a
    // seccomp profile refuses io_uring.
    static bool available();
    // A ring for the calling thread, or null when io_uring is unavailable or refuses a ring.
    static std::unique_ptr<StatxRing> create();
    ~StatxRing();
    StatxRing(const StatxRing&) = delete;
    StatxRing& operator=(const StatxRing&) = delete;

    // Calls queued or in flight and not yet answered.
    unsigned unanswered() const { return m_capacity - unsigned(m_freeSlots.size()); }
    unsigned room() const { return unsigned(m_freeSlots.size()); }
    bool full() const { return m_freeSlots.empty(); }
    // Queues a statx of `name` relative to `folderFd` (never following a link, never
    // triggering an automount). The name and the descriptor must stay valid until answered.
    // Only when not full().
    void queue(int folderFd, const char* name, std::uint64_t tag);
    // Makes the same call at once on this thread; its answer comes out first, as any other.
    // Cheaper than the ring when the inode is in memory. Returns how long the call took.
    std::uint64_t callNow(int folderFd, const char* name, std::uint64_t tag);
    // Sends what was queued to the kernel.
    void submit();
    // Submits what was queued and takes the next answer; with `wait` it waits for one while
    // any call is unanswered. False when there is none.
    bool nextAnswer(Answer& answer, bool wait);
    // Waits for every call in flight, dropping the answers: afterwards no name or descriptor
    // is used any more.
    void drain();

private:
    struct Call {
        std::uint64_t tag;
        int folderFd;
        const char* name;
        int error; // of a call made here, when the kernel refused the ring
    };

    explicit StatxRing(std::unique_ptr<io_uring> ring, unsigned capacity);
    // A free slot for a call, filled in.
    unsigned takeSlot(int folderFd, const char* name, std::uint64_t tag);
    void releaseAnswered();
    // The next answer from the kernel, waiting for one when `wait` and any is due; or null.
    io_uring_cqe* reply(bool wait);
    // The kernel took no more requests: the calls waiting for it are made here, one by one,
    // and so is every later call; their answers come as before.
    void callDirectly(unsigned slot);

    std::unique_ptr<io_uring> m_ring;
    unsigned m_capacity;
    bool m_refused = false;
    int m_answeredSlot = -1; // the slot whose answer was handed out last
    std::unique_ptr<struct statx[]> m_answers;
    std::vector<Call> m_calls;
    std::vector<unsigned> m_freeSlots;
    std::vector<unsigned> m_queuedSlots; // queued, not yet taken by the kernel
    std::deque<unsigned> m_directAnswers; // answered here, not yet handed out (oldest first)
};

} // namespace platform
