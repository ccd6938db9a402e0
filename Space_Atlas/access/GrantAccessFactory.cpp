#include "Space_Atlas/access/GrantAccessFactory.h"

#include "Space_Atlas/access/AccessChecker.h"
#include "Space_Atlas/access/GrantAccessView.h"
#include "Space_Atlas/scan/Geometrics.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

std::unique_ptr<GrantAccessView> GrantAccessFactory::makeGrantAccessVC()
{
    return makeGrantAccessVC(AccessChecker(), &canListFolder);
}

std::unique_ptr<GrantAccessView> GrantAccessFactory::makeGrantAccessVC(
    const AccessChecker& checker, const ReadableTest& canRead)
{
    return std::make_unique<GrantAccessView>(
        QCoreApplication::applicationName(), unreadableFolders(checker, canRead));
}

QStringList GrantAccessFactory::unreadableFolders(const AccessChecker& checker, const ReadableTest& canRead)
{
    QStringList folders;
    for (const QString& path : checker.pathsToBeAccessed()) {
        // A folder that is not there holds nothing to miss.
        if (path.isEmpty() || !QFileInfo(path).isDir())
            continue;
        if (!canRead(path))
            folders.append(Geometrics::pathWithReplasingHomeFolderUsingTilda(path));
    }
    return folders;
}

bool GrantAccessFactory::canListFolder(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), R_OK | X_OK) == 0;
}
