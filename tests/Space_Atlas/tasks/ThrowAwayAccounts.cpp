/*
 * Creates two system accounts with useradd for a test and deletes them with userdel when the
 * object is destroyed. An account's name is stored as soon as useradd succeeds, and the destructor
 * goes by that name, so a setup that stops halfway is still cleaned up. A failed step is reported
 * through m_failure, not through an exception.
 */
#include "ThrowAwayAccounts.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <pwd.h>
#include <sys/stat.h>

namespace {

// useradd and userdel lock the user database; a test beside us may hold it for a moment.
int throwAwayAccountsRun(const QString& program, const QStringList& arguments)
{
    int status = -1;
    // At most 20 tries with a pause of 250 ms after each, so a lasting failure costs about 5
    // seconds before its status is returned.
    for (int attempt = 0; attempt < 20; ++attempt) {
        status = QProcess::execute(program, arguments);
        // 10: the user database could not be locked or written.
        if (status != 10 && status != 1)
            return status;
        QThread::msleep(250);
    }
    return status;
}

} // namespace

ThrowAwayAccounts::ThrowAwayAccounts()
{
    // The process id keeps test runs side by side apart: process 4321 gets satest4321a and
    // satest4321b.
    const QString stem = QStringLiteral("satest%1").arg(QCoreApplication::applicationPid());
    // The second account is tried only when the first is complete, so m_failure keeps the first
    // reason.
    if (make(caller, stem + QStringLiteral("a")))
        make(other, stem + QStringLiteral("b"));
}

ThrowAwayAccounts::~ThrowAwayAccounts()
{
    for (const Account* account : { &caller, &other }) {
        if (!account->name.isEmpty())
            throwAwayAccountsRun(QStringLiteral("userdel"), { QStringLiteral("--remove"), account->name });
    }
}

bool ThrowAwayAccounts::make(Account& account, const QString& name)
{
    const int status = throwAwayAccountsRun(QStringLiteral("useradd"),
        { QStringLiteral("--create-home"), QStringLiteral("--user-group"), QStringLiteral("--shell"),
            QStringLiteral("/usr/sbin/nologin"), name });
    if (status != 0) {
        m_failure = QStringLiteral("useradd %1 ended with %2").arg(name).arg(status);
        return false;
    }
    account.name = name;
    const passwd* entry = ::getpwnam(QFile::encodeName(name).constData());
    if (!entry || !entry->pw_dir) {
        m_failure = QStringLiteral("%1 is not in the user database").arg(name);
        return false;
    }
    account.uid = entry->pw_uid;
    account.gid = entry->pw_gid;
    account.home = QFile::decodeName(entry->pw_dir);
    if (::chmod(entry->pw_dir, 0700) != 0) {
        m_failure = QStringLiteral("%1 has no home folder").arg(name);
        return false;
    }
    return true;
}
