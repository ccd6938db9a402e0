#pragma once

#include <QString>

// The user's folders that other parts test or use: the home folder from the user database,
// the Trash and the user folders of the XDG user directories, the protected folders and the
// application's own data folder. Computed once when made; they never change afterwards
// (the application folder follows the environment on every call). Any thread.
class PathsGenerator {
public:
    // The instance for the process's real user, made once.
    static const PathsGenerator& GetInstance();

    // For a given user and home folder; the XDG settings are read from the environment and
    // from the user-dirs file below the XDG configuration folder.
    PathsGenerator(QString userName, QString homeDirectory);

    const QString& userName() const { return m_userName; }
    const QString& getHomeDirectory() const { return m_homeDirectory; }
    // $XDG_DATA_HOME/Trash, the home trash of the freedesktop.org trash.
    const QString& buildTrashDirectory() const { return m_trashDirectory; }
    const QString& buildUserDownloadsDirectory() const { return m_downloadsDirectory; }
    const QString& buildUserDesktopDirectory() const { return m_desktopDirectory; }
    const QString& buildUserDocumentsDirectory() const { return m_documentsDirectory; }
    const QString& buildUserMailDownloads() const { return m_mailDownloads; }
    // $XDG_DATA_HOME/SpaceAtlas; nothing is created on disk.
    QString buildApplicationFolderPathInApplicationSupport() const;

    // Joins `relative` below `folder`, collapsing the separators between them.
    static QString joinPath(const QString& folder, const QString& relative);

private:
    QString dataHome() const;
    QString userDirectory(const QString& key, const QString& fallbackName) const;

    QString m_userName;
    QString m_homeDirectory;
    QString m_trashDirectory;
    QString m_downloadsDirectory;
    QString m_desktopDirectory;
    QString m_documentsDirectory;
    QString m_mailDownloads;
};
