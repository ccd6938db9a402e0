#include "Space_Atlas/scan/FFoldersController.h"

#include "platform/LocalPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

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
        addFolderToList(LocalPath::home(), true);
    return loaded;
}

QByteArrayList FFoldersController::defaultFolderPaths()
{
    // Where installed programs live, the home folder, the XDG downloads folder, and
    // "Dropbox" in the home folder only when it is a folder. The downloads folder comes as text
    // from the XDG settings; it becomes bytes here, once.
    const QByteArray home = LocalPath::home();
    QByteArrayList paths { QByteArrayLiteral("/usr"), home };
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!downloads.isEmpty())
        paths.append(QFile::encodeName(downloads));
    const QByteArray dropbox = home + "/Dropbox";
    struct stat info { };
    if (::stat(dropbox.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        paths.append(dropbox);
    return paths;
}

void FFoldersController::initFolderListByDefault()
{
    for (const QByteArray& path : defaultFolderPaths())
        addFolderToList(path, false);
}

bool FFoldersController::saveToPreferences()
{
    return saveListToPreferences(QString(), favouritesKey, favouriteKey);
}
