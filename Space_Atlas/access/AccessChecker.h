#pragma once

#include <QStringList>

class FolderSystemItem;
class PathsGenerator;

// Knows the user folders that privacy protection may keep from a scan and finds those a
// finished scan could not read.
class AccessChecker {
public:
    // The folders of the process's user.
    AccessChecker();
    explicit AccessChecker(const PathsGenerator& paths);

    // Downloads, Desktop, Documents, the Trash and the mail attachments folder, in this order.
    QStringList pathsToBeAccessed() const;
    // In that order, the protected folders inside the scanned tree whose item could not be
    // read, each with the home folder written "~". Folders the scan never reached are left out.
    QStringList inaccessibleFoldersIn(FolderSystemItem& root) const;
    // Exactly one of the protected paths, as written (no trailing slash, no sub-folder).
    bool shouldAskToGrantAccessForPath(const QString& path) const;

private:
    const PathsGenerator& m_paths;
};
