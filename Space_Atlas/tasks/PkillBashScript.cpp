#include "Space_Atlas/tasks/PkillBashScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A decimal process id above 0 without sign or leading zero.
bool pkillIsProcessId(const QString& text)
{
    if (text.isEmpty() || text.size() > 10 || text.startsWith(u'0'))
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A process of this user other than the first process and this application.
bool pkillIsOwnProcess(const QString& pid)
{
    const qint64 id = pid.toLongLong();
    if (id == 1 || id == qint64(::getpid()))
        return false;
    struct stat status { };
    return ::stat(QFile::encodeName(QStringLiteral("/proc/") + pid).constData(), &status) == 0
        && status.st_uid == ::geteuid();
}

// The kernel's name of the process (its first 15 bytes) and the file name of its program.
bool pkillHasName(const QString& pid, const QSet<QString>& names)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (comm.open(QIODevice::ReadOnly) && names.contains(QString::fromUtf8(comm.readAll()).chopped(1)))
        return true;
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    return !program.isEmpty() && names.contains(QFileInfo(program).fileName());
}

} // namespace

PkillBashScript PkillBashScript::withProcesses(const QStringList& names)
{
    const QSet<QString> wanted(names.begin(), names.end());
    QList<qint64> ids;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pkillIsProcessId(entry) && pkillIsOwnProcess(entry) && pkillHasName(entry, wanted))
            ids.append(entry.toLongLong());
    }
    std::sort(ids.begin(), ids.end());
    QStringList pids;
    for (const qint64 id : ids)
        pids.append(QString::number(id));
    return PkillBashScript(pids);
}

PkillBashScript PkillBashScript::withPIDs(const QStringList& pids)
{
    QStringList kept;
    for (const QString& pid : pids) {
        if (pkillIsProcessId(pid) && pkillIsOwnProcess(pid))
            kept.append(pid);
    }
    return PkillBashScript(kept);
}

QString PkillBashScript::buildScript() const
{
    // Checked again: a process may have ended since the script was made.
    QString list;
    for (const QString& pid : m_processPIDs) {
        if (pkillIsOwnProcess(pid))
            list += pid + u' ';
    }
    QString text = QStringLiteral("kill -15 ") + list;
    if (list.isEmpty())
        return text;
    // `kill -0` succeeds while any of them is still there.
    text += QStringLiteral("\nfor step in $(seq %1); do\n"
                           "    kill -0 %2 2>/dev/null || exit 0\n"
                           "    sleep 0.1\n"
                           "done\n"
                           "kill -9 %2 2>/dev/null\n")
                .arg(QString::number(graceSteps), list.trimmed());
    return text;
}
