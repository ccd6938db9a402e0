/*
 * Starts a program with posix_spawn and follows it with waitpid. start() prepares the argument
 * vector, the redirections and the signal state, then wraps the new process id in an object.
 * isRunning() polls that id and stores the wait status once the child has ended, so waitStatus()
 * carries a result only after isRunning() has returned false. The destructor polls once more and
 * leaves a child that still runs to a detached thread.
 */
#include "Space_Atlas/tasks/ChildProcess.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

std::unique_ptr<ChildProcess> ChildProcess::start(
    const QString& program, const QStringList& arguments, const QString& outputPath, int* errorNumber)
{
    std::vector<QByteArray> argumentBytes;
    argumentBytes.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments)
        argumentBytes.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    // The pointers lead into argumentBytes, so that vector must be complete before this loop and
    // stay unchanged until posix_spawn returns.
    for (QByteArray& bytes : argumentBytes)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);
    const QByteArray output = QFile::encodeName(outputPath);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order they were added: descriptor 1 must already be the output file
    // here. The duplicate shares its file offset, so the two streams do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);

    // The child starts with no blocked signals and the default actions, whatever the threads
    // of this process changed.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : { SIGPIPE, SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGCHLD, SIGALRM, SIGUSR1, SIGUSR2 })
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without these flags posix_spawn would ignore the mask and the signal set stored above.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        *errorNumber = error;
        return nullptr;
    }
    return std::make_unique<ChildProcess>(Started {}, pid);
}

ChildProcess::~ChildProcess()
{
    if (!isRunning())
        return;
    // Reap it when it ends, so no zombie stays behind while the application runs on.
    std::thread([pid = m_pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    }).detach();
}

bool ChildProcess::isRunning()
{
    // Once reaped, the id may be given to another process, so it must not be waited for again.
    if (m_reaped)
        return false;
    int status = 0;
    pid_t answer;
    do {
        answer = ::waitpid(m_pid, &status, WNOHANG);
    } while (answer < 0 && errno == EINTR);
    if (answer == 0)
        return true;
    // Ended, or no longer ours to wait for (ECHILD): either way it is gone for us.
    m_reaped = true;
    m_status = answer == m_pid ? status : 0;
    return false;
}
