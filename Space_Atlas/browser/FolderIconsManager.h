#pragma once

#include <QIcon>
#include <QString>

// The application's own images for folders: well-known folders by their last path
// component (case-sensitive, wherever the folder lies), the user's home folder (also when
// reached through symbolic links), and every other folder. The volume list's folder rows
// and the browsing lists' folder icons come from here.
class FolderIconsManager {
public:
    FolderIconsManager() = delete;

    // With `active`, the image's "_active" variant when there is one (never for other
    // folders). A missing image gives the platform's icon of the path.
    static QIcon getIconForPath(const QString& path, bool active);
    // The name of the image chosen for the path (before the "_active" variant).
    static QString imageNameForPath(const QString& path);
};
