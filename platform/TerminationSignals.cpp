#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace platform {

namespace {

constexpr std::array kTerminationSignals { SIGINT, SIGTERM, SIGHUP };

// The pipe's ends; the write end is all the handler touches.
std::atomic<int> signalWriteEnd { -1 };
int signalReadEnd = -1;
std::array<struct sigaction, kTerminationSignals.size()> previousActions {};

// Runs on whatever thread the kernel picks, between any two instructions: only write(2), which
// is async-signal-safe, and errno kept as it was.
void writeSignalNumber(int signal)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    const int fd = signalWriteEnd.load(std::memory_order_relaxed);
    if (fd >= 0) {
        // A full pipe already holds a request to quit; dropping this one loses nothing.
        [[maybe_unused]] const ssize_t written = ::write(fd, &number, 1);
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void(int signal)> received, QObject* parent)
    : QObject(parent)
    , m_received(std::move(received))
{
    int ends[2];
    if (signalWriteEnd.load() >= 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    signalReadEnd = ends[0];
    signalWriteEnd.store(ends[1]);
    m_notifier = new QSocketNotifier(signalReadEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);
    struct sigaction action { };
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on; the event loop hears of the signal through the pipe.
    action.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < kTerminationSignals.size(); ++index)
        ::sigaction(kTerminationSignals[index], &action, &previousActions[index]);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    for (std::size_t index = 0; index < kTerminationSignals.size(); ++index)
        ::sigaction(kTerminationSignals[index], &previousActions[index], nullptr);
    delete m_notifier;
    ::close(signalWriteEnd.exchange(-1));
    ::close(signalReadEnd);
    signalReadEnd = -1;
}

void TerminationSignals::readSignals()
{
    unsigned char numbers[16];
    const ssize_t count = ::read(signalReadEnd, numbers, sizeof numbers);
    for (ssize_t index = 0; index < count; ++index) {
        if (m_received)
            m_received(numbers[index]);
    }
}

} // namespace platform
