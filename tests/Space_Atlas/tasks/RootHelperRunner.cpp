/*
 * Makes a connection, starts the helper with one end as its standard input, writes the whole input
 * to the other end, and reads and decodes the answers only once the helper has ended. The user a
 * socket pair stands for is fixed when it is made, so the pair comes before the start. The
 * one-request form builds on the general one and accepts a single answer with its own id. A start
 * or wait that fails leaves an exit code of -1 and no answers.
 */
#include "RootHelperRunner.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

// The raw system call changes this thread's effective user alone, and only for the call: the
// other threads keep root's.
bool RootHelperRunner::socketPair(uint uid, int pair[2])
{
    // An argument of -1 leaves the real and the saved user as they are. They stay root, which is
    // what lets the second call take the effective user back to 0.
    if (::syscall(SYS_setresuid, -1, uid, -1) != 0)
        return false;
    const bool made = ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) == 0;
    const bool back = ::syscall(SYS_setresuid, -1, 0, -1) == 0;
    return made && back;
}

// A stream may take fewer bytes than offered, so each turn goes on from `written`, and an
// interrupted call is tried again. An empty array gives true without a write.
bool RootHelperRunner::writeAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

void RootHelperRunner::start(QProcess& helper, const QProcessEnvironment& environment, int helpersEnd,
    const std::function<void()>& inChild, bool throughShell)
{
    helper.setProcessEnvironment(environment);
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.setStandardInputFile(QProcess::nullDevice());
    // Runs after Qt has set up the child's standard streams, so the socket replaces the null
    // device. The copy that dup2 makes stays open across exec while both ends of the pair close:
    // the helper holds no copy of our end and can see its input end.
    helper.setChildProcessModifier([helpersEnd, inChild] {
        ::dup2(helpersEnd, STDIN_FILENO);
        if (inChild)
            inChild();
    });
    // `$0` is the helper's path. The `exit $?` after it keeps the shell from replacing itself with
    // the helper, so the shell stays the helper's parent and passes its status on.
    if (throughShell)
        helper.start(QStringLiteral("/bin/sh"),
            { QStringLiteral("-c"), QStringLiteral("\"$0\"; exit $?"), helperPath() });
    else
        helper.start(helperPath(), {});
}

QProcessEnvironment RootHelperRunner::environment(
    const QString& trashHome, bool withUid, uint uid, const QString& adminTrashHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited value would otherwise defeat `withUid` being false.
    environment.remove(QStringLiteral("PKEXEC_UID"));
    if (withUid)
        environment.insert(QStringLiteral("PKEXEC_UID"), QString::number(uid));
    environment.insert(QStringLiteral("SPACE_ATLAS_TRASH_HOME"), trashHome);
    if (!adminTrashHome.isEmpty())
        environment.insert(QStringLiteral("SPACE_ATLAS_ADMIN_TRASH_HOME"), adminTrashHome);
    return environment;
}

RootHelperRunner::Run RootHelperRunner::run(
    const QByteArray& input, const QProcessEnvironment& environment, const Start& start)
{
    // A helper that refuses its connection is gone before the input is written.
    std::signal(SIGPIPE, SIG_IGN);
    Run run;
    int pair[2];
    if (start.pipe ? ::pipe2(pair, O_CLOEXEC) != 0 : !socketPair(start.socketUid, pair))
        return run;
    // A pipe's write end is the second; the helper reads the first.
    const int ours = start.pipe ? pair[1] : pair[0];
    const int helpers = start.pipe ? pair[0] : pair[1];

    QProcess helper;
    RootHelperRunner::start(helper, environment, helpers, start.inChild, start.throughShell);
    ::close(helpers);
    if (!helper.waitForStarted(10000)) {
        ::close(ours);
        return run;
    }
    writeAll(ours, input);
    if (!start.keepOpen)
        ::shutdown(ours, SHUT_WR);
    if (start.pipe)
        ::close(ours);
    const bool finished = helper.waitForFinished(60000);
    QByteArray output;
    if (!start.pipe) {
        char buffer[4096];
        ssize_t got = 0;
        while (finished && (got = ::read(ours, buffer, sizeof buffer)) > 0)
            output.append(buffer, got);
        ::close(ours);
    }
    if (!finished)
        return run;
    run.exitCode = helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1;
    bool malformed = false;
    while (const auto answer = RootHelperProtocol::takeAnswer(output, malformed))
        run.answers.append(*answer);
    return run;
}

RootHelperRunner::Run RootHelperRunner::run(const QByteArray& input, const QProcessEnvironment& environment)
{
    return run(input, environment, Start());
}

QList<int> RootHelperRunner::ask(const QString& verb, const QStringList& paths, const QString& trashHome)
{
    QByteArrayList bytes;
    for (const QString& path : paths)
        bytes << QFile::encodeName(path);
    const Run result = run(
        RootHelperProtocol::encodeRequest(7, RootHelperRequest { verb, bytes }), environment(trashHome));
    if (result.exitCode != 0 || result.answers.size() != 1 || result.answers.front().id != 7)
        return {};
    return result.answers.front().errors;
}
