#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace platform {
class UserDefaults;
}

// How one downloaded page is kept: where its values live in the user defaults, its feed and
// the feed's tags, its cache folder, the application's own page and the notifications that
// announce a new version.
struct HTMLDownloaderInitData {
    QString keysPrefix; // of its values in the user defaults
    QUrl feedUrl;
    QString rootTag; // the feed's root element
    QString cacheFolder; // the versions' folders; none keeps nothing
    QString folderPrefix; // a version's folder: this and the version number
    QString embeddedPage; // the application's own page, a resource path
    // Resource files copied beside the application's own page (the rate page's own rule).
    QStringList embeddedCompanions;
    QSize embeddedSize;
    qint64 secondsBetweenUpdate = 86400;
    QString fileNameToLoad; // the page in a version's folder
    // Posted on the default notification centre, with the downloader as the sender, when a new
    // version is in place and when that version's major version differs from the one before.
    QString htmlChangedNotificationName;
    QString majorVersionUpdatedNotificationName;
};

// Keeps one page current: reads the page's feed at most once per interval, and when the
// feed names a newer version fetches its content from the feed's own host, checks and unpacks
// it in memory (signed packed data holding a zip of the page's folder; no entry may leave the
// folder, and entries and sizes are capped), writes it to a temporary folder and renames that
// into place. Until a version is in place the page is the application's own, copied to a real
// file. A bad feed, content, signature or archive leaves what was there.
class HTMLDownloader {
public:
    static constexpr qsizetype maxDownloadBytes = 16 * 1024 * 1024;
    static constexpr int maxEntries = 64;
    static constexpr qsizetype maxEntryBytes = 8 * 1024 * 1024;
    static constexpr qsizetype maxUnpackedBytes = 24 * 1024 * 1024;

    using Settings = HTMLDownloaderInitData;
    struct Feed {
        qint64 version = 0;
        qint64 majorVersion = 0;
        QUrl url;
        QSize size;
        QString data;
    };
    struct Content {
        QString htmlPath;
        QSize contentSize;
        qint64 majorVersion = 0; // the application's own page is 0
    };
    // Reads an address and answers its bytes, or none; may answer later on the main thread.
    using Fetcher = std::function<void(const QUrl&, std::function<void(std::optional<QByteArray>)>)>;
    // Checks and unpacks downloaded content.
    using Unpacker = std::function<std::optional<QByteArray>(const QByteArray&)>;
    using Clock = std::function<qint64()>; // seconds since 1970

    HTMLDownloader(
        Settings settings, platform::UserDefaults& defaults, Fetcher fetch, Unpacker unpack, Clock now);

    // The page in place (a downloaded version, else the application's own), or none.
    std::optional<Content> buildContentData() const;
    // Reads the feed unless it was read within the interval or there is no fetcher; `done` runs
    // when this round ends.
    void refresh(std::function<void()> done = {});

    // A feed under `rootTag`: its version, major version, content address, size and data.
    static std::optional<Feed> parseFeed(
        const QByteArray& xml, const QString& rootTag = QStringLiteral("rate"));
    // The files of a zip archive by their relative paths; none when any entry is unsafe or too big.
    static std::optional<QMap<QString, QByteArray>> unpackArchive(const QByteArray& archive);
    qint64 installedVersion() const;

private:
    void onFeed(const std::optional<QByteArray>& bytes, const std::function<void()>& done);
    void onContent(const Feed& feed, const std::optional<QByteArray>& bytes);
    bool install(qint64 version, const QMap<QString, QByteArray>& files) const;
    std::optional<Content> embeddedContent() const;
    // Writes the resource to `target` unless it already holds the same bytes.
    static bool copyEmbedded(const QString& resource, const QString& target);
    QString key(const QString& name) const { return m_settings.keysPrefix + name; }

    Settings m_settings;
    platform::UserDefaults& m_defaults;
    Fetcher m_fetch;
    Unpacker m_unpack;
    Clock m_now;
    // Size and time of the copy of the application's own page last found current.
    mutable std::optional<std::pair<qint64, QDateTime>> m_currentOwnPage;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
