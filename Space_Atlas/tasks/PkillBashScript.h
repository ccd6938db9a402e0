#pragma once

#include "Space_Atlas/tasks/BashScript.h"

#include <QStringList>

// Stops processes of the user, as the user: SIGTERM first, SIGKILL only for those still there
// after a grace period. Only decimal ids of processes that this user owns are kept, so no other
// text reaches the script and no other user's process is signalled.
class PkillBashScript : public BashScript {
public:
    // Grace period between SIGTERM and SIGKILL, in steps of 0.1 s.
    static constexpr int graceSteps = 30;

    // The processes of this user whose name is one of `names`, in process-id order.
    static PkillBashScript withProcesses(const QStringList& names);
    // The given ids that are decimal and name a process of this user, in the given order.
    static PkillBashScript withPIDs(const QStringList& pids);

    const QStringList& processPIDs() const { return m_processPIDs; }
    bool requireAdminPrivileges() const override { return false; }
    bool allowBackgroundBuild() const override { return true; }
    // "kill -15 " alone without processes.
    QString buildScript() const override;

private:
    explicit PkillBashScript(QStringList pids)
        : m_processPIDs(std::move(pids))
    {
    }

    QStringList m_processPIDs;
};
