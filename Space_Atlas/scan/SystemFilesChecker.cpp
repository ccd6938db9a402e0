#include "Space_Atlas/scan/SystemFilesChecker.h"

#include "Space_Atlas/scan/MountTable.h"
#include "Space_Atlas/scan/UserInfo.h"
#include "Space_Atlas/scan/Utilmod.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Top-level folders of the root file system, protected whether or not they exist here.
constexpr const char* kRootFolders[] = { "/", "/bin", "/boot", "/dev", "/etc", "/home", "/lib", "/lib32",
    "/lib64", "/libx32", "/lost+found", "/media", "/mnt", "/opt", "/proc", "/root", "/run", "/sbin", "/snap",
    "/srv", "/sys", "/tmp", "/usr", "/var" };

// Folders one level down whose loss stops programs from starting or the system from booting.
constexpr const char* kSystemSubfolders[]
    = { "/usr/bin", "/usr/include", "/usr/lib", "/usr/lib32", "/usr/lib64", "/usr/libexec", "/usr/libx32",
          "/usr/local", "/usr/sbin", "/usr/share", "/usr/src", "/var/cache", "/var/lib", "/var/lock",
          "/var/log", "/var/mail", "/var/run", "/var/spool", "/var/tmp", "/boot/efi" };

// Folders at the top of every mounted file system.
constexpr const char* kMountFolders[] = { "lost+found", ".Trash" };

// Folders of a home that the desktop and the user's programs keep their data or settings in.
constexpr const char* kHomeFolders[] = { "Desktop", "Documents", "Downloads", "Music", "Pictures", "Public",
    "Templates", "Videos", ".config", ".local", ".local/share", ".local/share/Trash", ".ssh", ".gnupg" };

bool isFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// The folders named in the user-dirs file (XDG_DESKTOP_DIR="$HOME/Schreibtisch" and the like):
// their names follow the session's language, so the fixed English names miss them.
QStringList userDirs(const QString& file, const QString& home)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression line(QStringLiteral("^XDG_[A-Z]+_DIR=\"(.*)\"\\s*$"));
    QStringList folders;
    // The file is a handful of lines; anything longer is not one.
    const QByteArray contents = input.read(64 * 1024);
    for (const QByteArray& raw : contents.split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(raw));
        if (!match.hasMatch())
            continue;
        QString value = match.captured(1);
        if (value.startsWith(QLatin1String("$HOME/")))
            value = Utilmod::joinedPath(home, value.mid(6));
        else if (!value.startsWith(u'/'))
            continue;
        folders << QDir::cleanPath(value);
    }
    return folders;
}

} // namespace

const SystemFilesChecker& SystemFilesChecker::shared()
{
    // A function-local static: built once, safe against a concurrent first use.
    static const SystemFilesChecker checker(buildSystemPaths(currentSources()));
    return checker;
}

bool SystemFilesChecker::isSystemFileAt(const QString& path)
{
    return shared().contains(path);
}

SystemFilesChecker::SystemFilesChecker(QSet<QString> systemPaths)
    : m_systemPathsSet(std::move(systemPaths))
{
}

SystemFilesChecker::Sources SystemFilesChecker::currentSources()
{
    Sources sources;
    for (const MountEntry& entry : MountTable::read())
        sources.mountPoints << entry.mountPoint;
    const UserInfo user = UserInfo::current();
    sources.userID = user.userID.value_or(0);
    sources.currentHome = user.homePath;
    if (!user.homePath.isEmpty())
        sources.homeFolders << user.homePath;
    const QDir homes(QStringLiteral("/home"));
    for (const QString& name : homes.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        sources.homeFolders << homes.filePath(name);
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !config.startsWith(u'/'))
        config = Utilmod::joinedPath(user.homePath, QStringLiteral(".config"));
    sources.userDirsFile = Utilmod::joinedPath(config, QStringLiteral("user-dirs.dirs"));
    return sources;
}

QSet<QString> SystemFilesChecker::buildSystemPaths(const Sources& sources)
{
    QSet<QString> paths;
    for (const char* path : kRootFolders)
        paths.insert(QLatin1String(path));
    for (const char* path : kSystemSubfolders)
        paths.insert(QLatin1String(path));
    // Library folders take many names across distributions (lib, lib64, libx32, ...).
    const QDir root(sources.rootListingPath);
    for (const QString& name : root.entryList({ QStringLiteral("lib*") }, QDir::Dirs | QDir::NoDotAndDotDot))
        paths.insert(Utilmod::joinedPath(QStringLiteral("/"), name));

    const QString userTrash = QStringLiteral(".Trash-%1").arg(sources.userID);
    for (const QString& mountPoint : sources.mountPoints) {
        if (!mountPoint.startsWith(u'/'))
            continue;
        paths.insert(mountPoint);
        for (const char* name : kMountFolders)
            paths.insert(Utilmod::joinedPath(mountPoint, QLatin1String(name)));
        paths.insert(Utilmod::joinedPath(mountPoint, userTrash));
    }

    for (const QString& home : sources.homeFolders) {
        if (!home.startsWith(u'/'))
            continue;
        paths.insert(home);
        for (const char* name : kHomeFolders) {
            const QString folder = Utilmod::joinedPath(home, QLatin1String(name));
            if (isFolder(folder))
                paths.insert(folder);
        }
    }
    if (!sources.currentHome.isEmpty()) {
        for (const QString& folder : userDirs(sources.userDirsFile, sources.currentHome)) {
            // XDG_DESKTOP_DIR="$HOME/" names the home itself, which is in already.
            if (folder != sources.currentHome && isFolder(folder))
                paths.insert(folder);
        }
    }
    return paths;
}
