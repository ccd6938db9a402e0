#include "Space_Atlas/operations/SystemRemovalFileFacts.h"

#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/tasks/FileImmutableFlag.h"
#include "platform/Trash.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray systemRemovalFactsParent(const QString& path)
{
    return QFile::encodeName(QFileInfo(path).path());
}

bool systemRemovalFactsIsFolder(const QByteArray& path)
{
    struct stat status { };
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

std::shared_ptr<const RemovalFileFacts> RemovalFileFacts::system()
{
    static const std::shared_ptr<const RemovalFileFacts> facts = std::make_shared<SystemRemovalFileFacts>();
    return facts;
}

std::optional<bool> SystemRemovalFileFacts::existsAsFolder(const QString& path) const
{
    const QByteArray bytes = QFile::encodeName(path);
    struct stat status { };
    if (::lstat(bytes.constData(), &status) != 0)
        return std::nullopt;
    if (S_ISLNK(status.st_mode))
        return systemRemovalFactsIsFolder(bytes);
    return S_ISDIR(status.st_mode);
}

bool SystemRemovalFileFacts::mayDelete(const QString& path) const
{
    const QByteArray parent = systemRemovalFactsParent(path);
    if (::access(parent.constData(), W_OK | X_OK) != 0)
        return false;
    struct stat folder { };
    if (::stat(parent.constData(), &folder) != 0)
        return false;
    if (!(folder.st_mode & S_ISVTX))
        return true;
    // In a sticky folder only the entry's owner, the folder's owner or root may remove it.
    const uid_t user = ::geteuid();
    struct stat entry { };
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0)
        return false;
    return user == 0 || user == entry.st_uid || user == folder.st_uid;
}

std::optional<RemovalFileFacts::Volume> SystemRemovalFileFacts::volumeOf(const QString& path) const
{
    const QStorageInfo storage(QFileInfo(path).isSymLink() ? QFileInfo(path).path() : path);
    if (!storage.isValid())
        return std::nullopt;
    Volume volume;
    volume.rootPath = storage.rootPath();
    volume.readOnly = storage.isReadOnly();
    volume.format = QString::fromUtf8(storage.fileSystemType());
    volume.local = !MountedVolumes::isNetworkFileSystem(volume.format);
    return volume;
}

bool SystemRemovalFileFacts::hasTrash(const QString& path, const Volume& volume) const
{
    struct stat item { };
    if (::lstat(QFile::encodeName(path).constData(), &item) != 0)
        return false;
    // The home trash serves every item on its device (it is made when missing).
    const QString home = platform::Trash::homeTrashPath();
    QString existing = home;
    while (!existing.isEmpty() && !QFileInfo::exists(existing))
        existing = QFileInfo(existing).path();
    struct stat homeDevice { };
    if (!existing.isEmpty() && ::stat(QFile::encodeName(existing).constData(), &homeDevice) == 0
        && homeDevice.st_dev == item.st_dev)
        return true;
    const QString top = volume.rootPath;
    const QString uid = QString::number(::geteuid());
    if (QFileInfo(top + QStringLiteral("/.Trash-") + uid).isDir()
        || QFileInfo(top + QStringLiteral("/.Trash/") + uid).isDir())
        return true;
    return !volume.readOnly && ::access(QFile::encodeName(top).constData(), W_OK | X_OK) == 0;
}

std::optional<bool> SystemRemovalFileFacts::isImmutable(const QString& path) const
{
    return FileImmutableFlag::isImmutable(path);
}

std::optional<bool> SystemRemovalFileFacts::isWritable(const QString& path) const
{
    const QByteArray bytes = QFile::encodeName(path);
    struct stat status { };
    if (::stat(bytes.constData(), &status) != 0)
        return std::nullopt;
    return ::access(bytes.constData(), W_OK) == 0;
}
