#include "UnprivilegedProbe.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <map>

#include <grp.h>
#include <unistd.h>

namespace testsupport {

namespace {

const char* const probeFlag = "--unprivileged-probe";
// "nobody" and "nogroup" on Debian.
constexpr uid_t nobodyUid = 65534;
constexpr gid_t nobodyGid = 65534;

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

int UnprivilegedProbe::run(const QStringList& arguments) const
{
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(QStringList { QString::fromLatin1(probeFlag), m_name } + arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // Runs in the child between fork and exec: system calls only.
    process.setChildProcessModifier([] {
        if (::geteuid() != 0)
            return;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobodyGid) != 0 || ::setuid(nobodyUid) != 0)
            ::_exit(cannotDropPrivileges);
    });
    process.start();
    if (!process.waitForStarted()) {
        std::fprintf(stderr, "probe %s: %s\n", qPrintable(m_name), qPrintable(process.errorString()));
        return cannotDropPrivileges;
    }
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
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
