/*
 * Decides whether the process can list its protected folders by trying them in turn. The overloads
 * narrow step by step, from the process's own paths to a plain list of folders with a probe, so
 * the verdict can be computed for other folders or another probe. Refused folders alone make it
 * negative.
 */
#include "Space_Atlas/access/FullDiskAccessManager.h"

#include "Space_Atlas/access/AccessChecker.h"
#include "Space_Atlas/access/SecurityAndPrivacyTab.h"
#include "Space_Atlas/scan/PathsGenerator.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool FullDiskAccessManager::fullAccessGranted()
{
    return fullAccessGranted(PathsGenerator::GetInstance(), &probeFolder);
}

bool FullDiskAccessManager::fullAccessGranted(const PathsGenerator& paths, const FolderProbe& probe)
{
    return fullAccessGranted(AccessChecker(paths).pathsToBeAccessed(), probe);
}

bool FullDiskAccessManager::fullAccessGranted(const QStringList& folders, const FolderProbe& probe)
{
    // An empty list, or one with only missing folders, counts as granted.
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        if (probe(folder) == FolderState::refused)
            return false;
    }
    return true;
}

FullDiskAccessManager::FolderState FullDiskAccessManager::probeFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat info { };
    // Other errors, such as EACCES from a parent folder that may not be searched, leave open
    // whether the folder exists, so it counts as refused.
    if (::stat(path.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FolderState::missing : FolderState::refused;
    if (!S_ISDIR(info.st_mode))
        return FolderState::missing;
    if (::faccessat(AT_FDCWD, path.constData(), R_OK | X_OK, AT_EACCESS) != 0)
        return FolderState::refused;
    // opendir can still fail after the permission check, so the listing is really opened.
    DIR* listing = ::opendir(path.constData());
    if (!listing)
        return FolderState::refused;
    ::closedir(listing);
    return FolderState::listable;
}

std::optional<QUrl> FullDiskAccessManager::fullDiskAccessUrl()
{
    static const std::optional<QUrl> url = securyAndPrivacyTabUrl(SecurityAndPrivacyTab::fullDisk);
    return url;
}
