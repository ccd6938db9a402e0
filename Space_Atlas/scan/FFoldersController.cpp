#include "Space_Atlas/scan/FFoldersController.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString favouritesKey = QStringLiteral("FFolders");
const QString favouriteKey = QStringLiteral("FFolder");

} // namespace

FFoldersController::FFoldersController(platform::UserDefaults& defaults)
    : FolderItemsController(defaults)
{
}

bool FFoldersController::initFromPreferences()
{
    const bool loaded = initListFromPreferences(QString(), favouritesKey, favouriteKey);
    if (loaded)
        addFolderToList(QDir::homePath(), true);
    return loaded;
}

QStringList FFoldersController::defaultFolderPaths()
{
    // Where installed programs live, the home folder, the XDG downloads folder, and
    // "Dropbox" in the home folder only when it is a folder.
    QStringList paths { QStringLiteral("/usr"), QDir::homePath() };
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!downloads.isEmpty())
        paths.append(downloads);
    const QString dropbox = QDir::homePath() + QStringLiteral("/Dropbox");
    if (QFileInfo(dropbox).isDir())
        paths.append(dropbox);
    return paths;
}

void FFoldersController::initFolderListByDefault()
{
    for (const QString& path : defaultFolderPaths())
        addFolderToList(path, false);
}

bool FFoldersController::saveToPreferences()
{
    return saveListToPreferences(QString(), favouritesKey, favouriteKey);
}
