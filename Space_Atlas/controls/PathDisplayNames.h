#pragma once

#include <QString>
#include <QStringList>

// The names a path control shows for the folders of a path, as the file manager shows
// them: the volume's label for the root of a mounted volume, else the folder's name.
class PathDisplayNames {
public:
    PathDisplayNames() = delete;

    static QString displayName(const QString& path);
    // The root of the volume holding `path` ("/" when the path is on none that is mounted).
    static QString volumeRoot(const QString& path);
    // "/a/b" → "/", "/a", "/a/b".
    static QStringList prefixes(const QString& path);

    // Where the users' home folders are (the parent of the home folder, with a trailing
    // slash), and the name the current user's home folder shows as.
    static QString usersFolder();
    static QString currentUserHomeName();
};
