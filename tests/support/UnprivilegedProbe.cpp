#include "UnprivilegedProbe.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace testsupport {

namespace {

const char* const probeFlag = "--unprivileged-probe";

std::map<QString, UnprivilegedProbe::Body>& probes()
{
    static std::map<QString, UnprivilegedProbe::Body> registered;
    return registered;
}

} // namespace

UnprivilegedProbe::UnprivilegedProbe(QString name, Body body)
    : m_name(std::move(name))
{
    probes().emplace(m_name, std::move(body));
}

namespace {

// Starts this program again to run the probe `name`, through the helper that drops the ids
// when `dropIds`. posix_spawn runs nothing of this process in the child: the test process has
// threads, and under the thread sanitizer even a vfork child's calls would change the
// parent's bookkeeping.
pid_t spawnProbe(const QString& name, const QStringList& arguments, bool dropIds)
{
    std::vector<QByteArray> words;
    if (dropIds)
        words.push_back(QByteArrayLiteral(SPACE_ATLAS_RUN_UNPRIVILEGED));
    words.push_back(QFile::encodeName(QCoreApplication::applicationFilePath()));
    words.push_back(QByteArray(probeFlag));
    words.push_back(name.toUtf8());
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        std::fprintf(stderr, "probe %s: %s\n", qPrintable(name), std::strerror(error));
        return -1;
    }
    return pid;
}

} // namespace

pid_t UnprivilegedProbe::startKeepingIds(const QStringList& arguments) const
{
    return spawnProbe(m_name, arguments, false);
}

int UnprivilegedProbe::run(const QStringList& arguments) const
{
    const pid_t pid = spawnProbe(m_name, arguments, true);
    if (pid < 0)
        return cannotDropPrivileges;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<int> UnprivilegedProbe::runFromCommandLine(int argc, char** argv)
{
    if (argc < 3 || std::strcmp(argv[1], probeFlag) != 0)
        return std::nullopt;
    // The walks and queues of a probe deliver through the main thread's event loop.
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const auto probe = probes().find(arguments.at(2));
    if (probe == probes().end()) {
        std::fprintf(stderr, "no probe named %s\n", argv[2]);
        return 2;
    }
    return probe->second(arguments.mid(3));
}

} // namespace testsupport
