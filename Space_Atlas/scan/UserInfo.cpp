/*
 * Determines the current user's home folder from a chain of sources, with the user id set only by
 * the first.
 */
#include "Space_Atlas/scan/UserInfo.h"

#include <QDir>

#include <pwd.h>
#include <unistd.h>

#include <vector>

UserInfo UserInfo::current()
{
    UserInfo info;
    const uid_t uid = ::getuid();
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    // A missing entry is reported as 0 with a null `found`. The entry's strings lie in `buffer`,
    // so the path is copied before that goes away.
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        info.userID = unsigned(uid);
        info.homePath = QString::fromLocal8Bit(found->pw_dir);
        return info;
    }
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty()) {
        info.homePath = QString::fromLocal8Bit(home);
        return info;
    }
    const char* login = ::getlogin();
    info.homePath = QStringLiteral("/home/") + QString::fromLocal8Bit(login ? login : "");
    return info;
}
