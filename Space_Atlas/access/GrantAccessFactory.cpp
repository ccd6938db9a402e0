#include "Space_Atlas/access/GrantAccessFactory.h"

#include "Space_Atlas/access/AccessChecker.h"
#include "Space_Atlas/access/GrantAccessView.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/scan/PathsGenerator.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

std::unique_ptr<GrantAccessView> GrantAccessFactory::makeGrantAccessVC()
{
    return makeGrantAccessVC(PathsGenerator::GetInstance(), &canListFolder);
}

std::unique_ptr<GrantAccessView> GrantAccessFactory::makeGrantAccessVC(
    const PathsGenerator& paths, const ReadableTest& canRead)
{
    return std::make_unique<GrantAccessView>(
        QCoreApplication::applicationName(), unreadableFolders(paths, canRead));
}

QStringList GrantAccessFactory::unreadableFolders(const PathsGenerator& paths, const ReadableTest& canRead)
{
    QStringList folders;
    for (const QString& path : AccessChecker(paths).pathsToBeAccessed()) {
        // A folder that is not there holds nothing to miss.
        if (path.isEmpty() || !QFileInfo(path).isDir())
            continue;
        if (!canRead(path))
            folders.append(Geometrics::pathWithReplasingHomeFolderUsingTilda(path, paths.getHomeDirectory()));
    }
    return folders;
}

bool GrantAccessFactory::canListFolder(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), R_OK | X_OK) == 0;
}
