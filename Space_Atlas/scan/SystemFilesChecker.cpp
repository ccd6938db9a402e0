#include "Space_Atlas/scan/SystemFilesChecker.h"

#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/MountTable.h"
#include "Space_Atlas/scan/SiblingPaths.h"
#include "Space_Atlas/scan/UserInfo.h"
#include "Space_Atlas/scan/Utilmod.h"
#include "platform/posix/ProtectedPlaces.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <string_view>

namespace {

std::string systemFilesCheckerBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Whether a name's bytes are all ASCII, so that the shown path spells it as it is.
bool isAscii(std::string_view name)
{
    return std::all_of(
        name.begin(), name.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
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

bool SystemFilesChecker::isSystemItem(const FileSystemItem& item)
{
    return shared().containsItem(item);
}

SystemFilesChecker::SystemFilesChecker(QSet<QString> systemPaths)
    : m_systemPathsSet(std::move(systemPaths))
{
    for (const QString& path : std::as_const(m_systemPathsSet))
        m_lastNames.insert(path.mid(path.lastIndexOf(u'/') + 1).toStdString());
}

bool SystemFilesChecker::containsItem(const FileSystemItem& item) const
{
    // A child's shown path ends in its own name (unless the name holds a slash).
    const std::string_view name = item.nameBytes();
    const bool pathEndsInName = SiblingPaths::folderNaming(item) && name.find('/') == std::string_view::npos;
    if (pathEndsInName) {
        // As the shown path spells the name: bytes that are no UTF-8 read as U+FFFD, which is
        // how a name that only reads like a protected one matches it too.
        const bool listed = isAscii(name)
            ? m_lastNames.find(name) != m_lastNames.end()
            : m_lastNames.count(QString::fromUtf8(name.data(), qsizetype(name.size())).toStdString()) > 0;
        if (!listed)
            return false;
    }
    return contains(item.displayPath());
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
    // The table is shared with the root helper, which refuses the same places.
    ProtectedPlaces::Sources places;
    places.rootListingPath = systemFilesCheckerBytes(sources.rootListingPath);
    for (const QByteArray& mountPoint : sources.mountPoints)
        places.mountPoints.push_back(mountPoint.toStdString());
    for (const QString& home : sources.homeFolders)
        places.homeFolders.push_back(systemFilesCheckerBytes(home));
    places.currentHome = systemFilesCheckerBytes(sources.currentHome);
    places.userDirsFile = systemFilesCheckerBytes(sources.userDirsFile);
    places.userID = sources.userID;
    QSet<QString> paths;
    for (const std::string& path : ProtectedPlaces::places(places))
        paths.insert(QFile::decodeName(QByteArray::fromStdString(path)));
    return paths;
}
