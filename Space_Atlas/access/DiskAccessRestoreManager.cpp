/*
 * Answers whether paths can be read and keeps records of paths in the user defaults. A path query
 * probes the path itself first and only then looks for a record under the same string, reads the
 * path out of it and probes that. Saving goes through store, which writes what makeRecord builds,
 * and resolveRecord takes it apart again, so the two must agree on the format. Each verdict ends
 * in m_probe, so a record never grants anything by itself.
 */
#include "Space_Atlas/access/DiskAccessRestoreManager.h"

#include "Space_Atlas/scan/PathsGenerator.h"
#include "platform/UserDefaults.h"

#include <QFile>

#include <unistd.h>

namespace {

constexpr QByteArrayView diskAccessRecordPrefix = "space-atlas-folder-record/1\n";

} // namespace

DiskAccessRestoreManager& DiskAccessRestoreManager::sharedManager()
{
    static DiskAccessRestoreManager manager(
        platform::UserDefaults::standard(), PathsGenerator::GetInstance().getHomeDirectory());
    return manager;
}

DiskAccessRestoreManager::DiskAccessRestoreManager(
    platform::UserDefaults& defaults, QString homeDirectory, AccessProbe probe)
    : m_defaults(defaults)
    , m_homeDirectory(std::move(homeDirectory))
    , m_probe(probe ? std::move(probe) : AccessProbe([](const QString& path, int mode) {
        // access(2) checks with the real user and group IDs, not the effective ones.
        return ::access(QFile::encodeName(path).constData(), mode) == 0;
    }))
{
}

bool DiskAccessRestoreManager::isPathAccessible(const QString& path) const
{
    // A path that passes is probed twice, once while restoring and once on the returned URL, so
    // the answer reflects the latest probe.
    return isDiskURLAccessible(restoreAccessToPathIfNeeded(path));
}

std::optional<QUrl> DiskAccessRestoreManager::restoreAccessToPathIfNeeded(const QString& path) const
{
    if (path.isEmpty())
        return std::nullopt;
    const QUrl url = QUrl::fromLocalFile(path);
    if (isDiskURLAccessible(url))
        return url;
    const std::optional<QUrl> restored = resolveStored(path);
    if (restored && isDiskURLAccessible(restored))
        return restored;
    return std::nullopt;
}

bool DiskAccessRestoreManager::isDiskURLAccessible(const std::optional<QUrl>& url) const
{
    return isURLAccessible(url, R_OK);
}

bool DiskAccessRestoreManager::isURLAccessible(const std::optional<QUrl>& url, int mode) const
{
    // Other schemes have no local path to probe.
    if (!url || !url->isLocalFile())
        return false;
    return isPathAccessible(url->toLocalFile(), mode);
}

bool DiskAccessRestoreManager::isPathAccessible(const QString& path, int mode) const
{
    if (path.isEmpty())
        return false;
    return m_probe(path, mode);
}

void DiskAccessRestoreManager::saveAccessToPath(const QString& path)
{
    store(path, path);
}

std::optional<QUrl> DiskAccessRestoreManager::restoreAccessToDiskIfNeeded() const
{
    // Unlike restoreAccessToPathIfNeeded, this does not try "/" first: without a saved record the
    // result is none even when the root folder is readable.
    const std::optional<QUrl> restored = resolveStored(QString::fromLatin1(diskAccessKey));
    if (restored && isDiskURLAccessible(restored))
        return restored;
    return std::nullopt;
}

void DiskAccessRestoreManager::saveAccessToDisk()
{
    // The key is not an absolute path and store refuses to save relative paths, so
    // saveAccessToPath can never write under this key.
    store(QString::fromLatin1(diskAccessKey), QStringLiteral("/"));
}

bool DiskAccessRestoreManager::isDiskAccessible() const
{
    return isApplicationsFolderAccessible() && isUserFolderAccessible();
}

QString DiskAccessRestoreManager::getApplicationsFolderPath()
{
    return QStringLiteral("/usr/share/applications");
}

bool DiskAccessRestoreManager::isApplicationsFolderAccessible() const
{
    return isPathAccessible(getApplicationsFolderPath());
}

void DiskAccessRestoreManager::saveAccessToApplicationsFolder()
{
    saveAccessToPath(getApplicationsFolderPath());
}

bool DiskAccessRestoreManager::isUserFolderAccessible() const
{
    return isPathAccessible(m_homeDirectory);
}

void DiskAccessRestoreManager::saveAccessToUserFolder()
{
    saveAccessToPath(m_homeDirectory);
}

QByteArray DiskAccessRestoreManager::makeRecord(const QString& path)
{
    // For "/srv" the record is the 28 prefix bytes followed by the 4 path bytes.
    return diskAccessRecordPrefix.toByteArray() + path.toUtf8();
}

std::optional<QString> DiskAccessRestoreManager::resolveRecord(const QByteArray& record)
{
    // The version is part of the prefix, so a record of another version fails here and counts as
    // absent.
    if (!record.startsWith(diskAccessRecordPrefix))
        return std::nullopt;
    const QString path = QString::fromUtf8(record.mid(diskAccessRecordPrefix.size()));
    // Also turns down a record with nothing after the prefix.
    if (!path.startsWith(QLatin1Char('/')))
        return std::nullopt;
    return path;
}

std::optional<QUrl> DiskAccessRestoreManager::resolveStored(const QString& key) const
{
    const std::optional<QByteArray> record = m_defaults.bytesForKey(key);
    if (!record)
        return std::nullopt;
    const std::optional<QString> path = resolveRecord(*record);
    if (!path)
        return std::nullopt;
    return QUrl::fromLocalFile(*path);
}

void DiskAccessRestoreManager::store(const QString& key, const QString& path)
{
    // Writes only what resolveRecord will accept: it demands the same leading slash.
    if (key.isEmpty() || !path.startsWith(QLatin1Char('/')))
        return;
    m_defaults.setBytes(key, makeRecord(path));
    m_defaults.synchronize();
}
