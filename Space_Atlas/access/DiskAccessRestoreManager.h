#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace platform {
class UserDefaults;
}

// Whether the application may read a path, after trying to regain access through a record
// kept under that path in the user defaults. Linux has no access bookmarks: a record holds
// the path it was made for (versioned), and restoring one never makes an unreadable folder
// readable; it only answers for the recorded path.
class DiskAccessRestoreManager {
public:
    // `access(2)` with a path and a mode (R_OK, W_OK): 0 when allowed.
    using AccessProbe = std::function<bool(const QString& path, int mode)>;

    // The key of the record of the root folder "/".
    static constexpr const char* diskAccessKey = "DISK_ACCESS_DATA";

    static DiskAccessRestoreManager& sharedManager();
    // `probe` empty: access(2).
    DiskAccessRestoreManager(platform::UserDefaults& defaults, QString homeDirectory, AccessProbe probe = {});
    virtual ~DiskAccessRestoreManager() = default;

    // restoreAccessToPathIfNeeded, then whether the URL it gave is readable.
    virtual bool isPathAccessible(const QString& path) const;
    // The path's own URL when it is readable; else the readable URL of the record kept
    // under the path (the exact string as key); else none.
    std::optional<QUrl> restoreAccessToPathIfNeeded(const QString& path) const;
    bool isDiskURLAccessible(const std::optional<QUrl>& url) const;
    bool isURLAccessible(const std::optional<QUrl>& url, int mode) const;
    // A null path is not accessible.
    bool isPathAccessible(const QString& path, int mode) const;

    // Keeps a record of the path under the path itself; nothing for an empty or relative path.
    void saveAccessToPath(const QString& path);
    std::optional<QUrl> restoreAccessToDiskIfNeeded() const;
    void saveAccessToDisk();

    // The applications folder and, only when that is readable, the home folder.
    bool isDiskAccessible() const;
    // The system's folder of application entries.
    static QString getApplicationsFolderPath();
    bool isApplicationsFolderAccessible() const;
    void saveAccessToApplicationsFolder();
    QString getUserFolderPath() const { return m_homeDirectory; }
    bool isUserFolderAccessible() const;
    void saveAccessToUserFolder();

    // The record of a path, and the path a record names (none when it is not a record of
    // a version this program reads).
    static QByteArray makeRecord(const QString& path);
    static std::optional<QString> resolveRecord(const QByteArray& record);

private:
    std::optional<QUrl> resolveStored(const QString& key) const;
    void store(const QString& key, const QString& path);

    platform::UserDefaults& m_defaults;
    QString m_homeDirectory;
    AccessProbe m_probe;
};
