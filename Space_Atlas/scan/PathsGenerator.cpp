/*
 * Works out the user's name, home and well-known folders once and hands them out as stored
 * strings. The constructor takes a name and home, then derives the rest: a base folder comes from
 * an XDG environment variable or a default below home, and three user folders come from the
 * user-dirs file, with a named folder in home as the fallback. GetInstance feeds it from the user
 * database, with environment variables as the second choice. Nothing here checks that a folder
 * exists.
 */
#include "Space_Atlas/scan/PathsGenerator.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace {

// An XDG base folder from the environment; relative or empty values are ignored, as the
// base directory rules say.
QString xdgFolder(const char* variable, const QString& home, const QString& fallback)
{
    // An unset variable reads as an empty string, so it fails the same test as a relative path and
    // the fallback below home is used.
    const QString value = qEnvironmentVariable(variable);
    if (value.startsWith(u'/'))
        return QDir::cleanPath(value);
    return PathsGenerator::joinPath(home, fallback);
}

// The value of `key` in a user-dirs file: "$HOME/Name" or an absolute path in double
// quotes, with backslash escapes; empty when absent or of another form.
QString userDirsValue(const QString& file, const QString& key, const QString& home)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream stream(&input);
    QString found;
    // The loop runs to the end of the file, so when a key is listed more than once the last usable
    // line wins.
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.startsWith(u'#') || !line.startsWith(key + u'='))
            continue;
        QString quoted = line.mid(key.size() + 1).trimmed();
        if (quoted.size() < 2 || !quoted.startsWith(u'"') || !quoted.endsWith(u'"'))
            continue;
        quoted = quoted.mid(1, quoted.size() - 2);
        QString value;
        for (qsizetype index = 0; index < quoted.size(); ++index) {
            if (quoted[index] == u'\\' && index + 1 < quoted.size())
                ++index;
            value += quoted[index];
        }
        // For "$HOME/My Files" the six characters of "$HOME/" are dropped and "My Files" is joined
        // to home. "$HOME/" alone leaves nothing to join and gives home itself.
        if (value == QLatin1String("$HOME"))
            found = home;
        else if (value.startsWith(QLatin1String("$HOME/")))
            found = PathsGenerator::joinPath(home, value.mid(6));
        else if (value.startsWith(u'/'))
            found = QDir::cleanPath(value);
    }
    return found;
}

} // namespace

const PathsGenerator& PathsGenerator::GetInstance()
{
    static const PathsGenerator instance = [] {
        QString name;
        QString home;
        std::vector<char> buffer(16384);
        struct passwd entry { };
        struct passwd* result = nullptr;
        // A user without an entry gives a return of 0 with a null result, hence both tests. The
        // fields of entry point into buffer, so they are copied into strings before it goes away.
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result) {
            name = QString::fromUtf8(result->pw_name);
            home = QFile::decodeName(result->pw_dir);
        }
        if (name.isEmpty())
            name = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
        // Without a database entry the login's own home is the best we know.
        if (home.isEmpty())
            home = qEnvironmentVariable("HOME").startsWith(u'/') ? qEnvironmentVariable("HOME")
                                                                 : joinPath(QStringLiteral("/home"), name);
        return PathsGenerator(name, home);
    }();
    return instance;
}

PathsGenerator::PathsGenerator(QString userName, QString homeDirectory)
    : m_userName(std::move(userName))
    , m_homeDirectory(std::move(homeDirectory))
{
    // dataHome and userDirectory read m_homeDirectory, which the initialisers have set by now.
    m_trashDirectory = joinPath(dataHome(), QStringLiteral("Trash"));
    m_downloadsDirectory = userDirectory(QStringLiteral("XDG_DOWNLOAD_DIR"), QStringLiteral("Downloads"));
    m_desktopDirectory = userDirectory(QStringLiteral("XDG_DESKTOP_DIR"), QStringLiteral("Desktop"));
    m_documentsDirectory = userDirectory(QStringLiteral("XDG_DOCUMENTS_DIR"), QStringLiteral("Documents"));
    m_mailDownloads = joinPath(
        m_homeDirectory, QStringLiteral("Library/Containers/com.apple.mail/Data/Library/Mail Downloads"));
}

QString PathsGenerator::joinPath(const QString& folder, const QString& relative)
{
    if (relative.isEmpty())
        return folder;
    // Extra separators on either side do no harm: "/home/u/" and "/Desktop" give
    // "/home/u/Desktop".
    return QDir::cleanPath(folder + u'/' + relative);
}

QString PathsGenerator::dataHome() const
{
    return xdgFolder("XDG_DATA_HOME", m_homeDirectory, QStringLiteral(".local/share"));
}

QString PathsGenerator::userDirectory(const QString& key, const QString& fallbackName) const
{
    const QString configHome = xdgFolder("XDG_CONFIG_HOME", m_homeDirectory, QStringLiteral(".config"));
    const QString value
        = userDirsValue(joinPath(configHome, QStringLiteral("user-dirs.dirs")), key, m_homeDirectory);
    return value.isEmpty() ? joinPath(m_homeDirectory, fallbackName) : value;
}

QString PathsGenerator::buildApplicationFolderPathInApplicationSupport() const
{
    return joinPath(dataHome(), QStringLiteral("SpaceAtlas"));
}
