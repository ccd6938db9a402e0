#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class GrantAccessView;
class PathsGenerator;

// Makes the Disk Access tab's content. On Linux "access" is what the file permissions let
// this process read: each build checks again which of the user's file folders it can list.
class GrantAccessFactory {
public:
    using ReadableTest = std::function<bool(const QString& folder)>;

    GrantAccessFactory() = delete;

    // A new view for the process's user, named after the application.
    static std::unique_ptr<GrantAccessView> makeGrantAccessVC();
    static std::unique_ptr<GrantAccessView> makeGrantAccessVC(
        const PathsGenerator& paths, const ReadableTest& canRead);

    // Of the folders whose reading the after-scan alerts ask for, those that exist and
    // `canRead` refuses, in that order, with the home folder written "~".
    static QStringList unreadableFolders(const PathsGenerator& paths, const ReadableTest& canRead);
    // Whether this process may list the folder and open what is inside.
    static bool canListFolder(const QString& folder);
};
