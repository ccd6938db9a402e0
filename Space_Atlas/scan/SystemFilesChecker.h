#pragma once

#include <QByteArrayList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <string>

class FileSystemItem;

// The set of paths whose removal or move would break the system or a user's account, from
// the table the root helper refuses too (ProtectedPlaces):
// the top-level folders of the root file system, a few folders of /usr and /var, every
// mount point with its lost+found and trash folders, each home folder itself and the
// folders of a home that the desktop and the user's programs rely on.
//
// Membership is an exact comparison of texts (no link resolving, no case folding, no
// trailing-slash normalisation): "/usr" is protected, "/usr/games/x" is not.
class SystemFilesChecker {
public:
    // What the set is built from; currentSources() reads them from this machine.
    struct Sources {
        QString rootListingPath = QStringLiteral("/"); // listed for its lib* folders
        QByteArrayList mountPoints; // every mount point of the mount table, as bytes
        QStringList homeFolders; // the home folders of the machine's users
        QString currentHome; // whose user-dirs file names the localized folders
        QString userDirsFile; // $XDG_CONFIG_HOME/user-dirs.dirs of the current user
        unsigned userID = 0; // for the ".Trash-<uid>" folder of each mount
    };

    // The one checker, built on first use from this machine and kept for the run: volumes
    // mounted and users added later are not in it.
    static const SystemFilesChecker& shared();
    static bool isSystemFileAt(const QString& path);
    static bool isSystemFileAtPath(const QString& path) { return isSystemFileAt(path); }
    // Whether the item's full path, as shown, is in the set. The paths of the set end in a
    // few dozen names: an item whose name is none of them is answered without making its path.
    static bool isSystemItem(const FileSystemItem& item);

    static Sources currentSources();
    static QSet<QString> buildSystemPaths(const Sources& sources);

    explicit SystemFilesChecker(QSet<QString> systemPaths);

    bool contains(const QString& path) const { return m_systemPathsSet.contains(path); }
    bool containsItem(const FileSystemItem& item) const;
    const QSet<QString>& systemPathsSet() const { return m_systemPathsSet; }

private:
    QSet<QString> m_systemPathsSet;
    // The last name of every path of the set, as UTF-8; a few dozen, looked up by view.
    std::set<std::string, std::less<>> m_lastNames;
};
