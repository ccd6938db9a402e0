#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <sys/types.h>

namespace testsupport {

// A check that must run without root's rights, to provoke permission failures when the tests
// run as root. It runs in a fresh process: this test program started again (through the
// run_unprivileged helper) to run only the probe, as "nobody" when started by root, with the
// given arguments; the probe's answer is that process's exit status. Probes are defined at
// namespace scope, each name once per test program.
class UnprivilegedProbe {
public:
    using Body = std::function<int(const QStringList& arguments)>;
    // The status when the test program cannot be started as "nobody" here.
    static constexpr int cannotDropPrivileges = 120;

    UnprivilegedProbe(QString name, Body body);

    // The probe's exit status; -1 when it crashed.
    int run(const QStringList& arguments = {}) const;
    // Starts the probe as the caller, with the caller's ids, and returns its process id at
    // once (-1 when it could not start): for a test that ends it midway (kill -9).
    pid_t startKeepingIds(const QStringList& arguments = {}) const;

    // The test program's main calls it first: runs the probe its command line names, if any.
    static std::optional<int> runFromCommandLine(int argc, char** argv);

private:
    QString m_name;
};

} // namespace testsupport
