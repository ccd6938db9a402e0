/*
 * Compares the protected user folders with the tree of a scan and names those it could not read.
 * Both queries start from the one list that pathsToBeAccessed builds afresh from the path
 * generator.
 */
#include "Space_Atlas/access/AccessChecker.h"

#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/scan/PathsGenerator.h"

#include <QFile>

AccessChecker::AccessChecker()
    : AccessChecker(PathsGenerator::GetInstance())
{
}

// Only a reference is kept, so the generator must outlive the checker.
AccessChecker::AccessChecker(const PathsGenerator& paths)
    : m_paths(paths)
{
}

QStringList AccessChecker::pathsToBeAccessed() const
{
    return { m_paths.buildUserDownloadsDirectory(), m_paths.buildUserDesktopDirectory(),
        m_paths.buildUserDocumentsDirectory(), m_paths.buildTrashDirectory(),
        m_paths.buildUserMailDownloads() };
}

QStringList AccessChecker::inaccessibleFoldersIn(FolderSystemItem& root) const
{
    QStringList folders;
    for (const QString& path : pathsToBeAccessed()) {
        // The tree is searched by file name bytes, hence the encoding; a null item means the path
        // is not in the tree, which is not reported as denied.
        const FileSystemItem* item = root.getItemByFilePath(QFile::encodeName(path));
        if (item && item->accessDenied())
            folders.append(
                Geometrics::pathWithReplacingHomeFolderUsingTilde(path, m_paths.getHomeDirectory()));
    }
    return folders;
}

bool AccessChecker::shouldAskToGrantAccessForPath(const QString& path) const
{
    return pathsToBeAccessed().contains(path);
}
