#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace platform {

// SIGINT, SIGTERM and SIGHUP (Ctrl+C in a terminal, `kill`, the end of a desktop session) as a
// call on the main thread, so the program can end as its Quit does instead of dying where it
// stands. The handler only writes the signal's number to a pipe; the main thread's event loop
// reads it and calls `received`. A signal that comes before the event loop runs waits in the
// pipe. One object at a time; its end puts back the handlers it found.
class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(std::function<void(int signal)> received, QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether the handlers are in place (a second object, or no pipe, leaves them out).
    bool isInstalled() const { return m_notifier != nullptr; }

private:
    void readSignals();

    std::function<void(int)> m_received;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform
