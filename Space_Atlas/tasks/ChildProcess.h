#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <sys/types.h>

// A program started by this process and watched through its own handle: the child is not
// reaped until isRunning() sees it end, so its id can never name another process meanwhile.
class ChildProcess {
    struct Started { };

public:
    // Starts `program` (an absolute path; no shell, no path search) with `arguments`, standard
    // input from /dev/null, standard output and standard error into `outputPath` (created or
    // emptied). Null, with the errno value in `errorNumber`, when it cannot be started.
    static std::unique_ptr<ChildProcess> start(
        const QString& program, const QStringList& arguments, const QString& outputPath, int* errorNumber);

    ChildProcess(Started, pid_t pid)
        : m_pid(pid)
    {
    }
    // A child still running is left to run; it is reaped when it ends, if this process still lives.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t processId() const { return m_pid; }
    // False once the child has ended (it is reaped then). Never blocks.
    bool isRunning();
    // The wait status once the child has ended.
    int waitStatus() const { return m_status; }

private:
    pid_t m_pid;
    bool m_reaped = false;
    int m_status = 0;
};
