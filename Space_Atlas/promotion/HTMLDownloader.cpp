/*
 * Keeps a web page in numbered folders of a cache folder, with the number in use stored in the
 * user defaults. A refresh runs in steps: feed, version and host check, content, unpacking, folder
 * in place, stored values, notifications. A step that fails ends the round before the stored
 * version changes, so buildContentData goes on answering the page it had. That method picks the
 * stored version's folder when its page file exists, else a copy of the embedded page in folder
 * number 0.
 */
#include "Space_Atlas/promotion/HTMLDownloader.h"

#include "platform/AtomicFile.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <zip.h>

namespace {

// A relative path of plain names: no root, no "." or "..", no backslash, no empty part.
bool downloadedPageSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return false;
    // For example "img/a.png" and the folder entry "img/" pass, while "a//b" and "a/../b" are
    // refused.
    const QStringList parts = name.split(QLatin1Char('/'));
    for (qsizetype index = 0; index < parts.size(); ++index) {
        const QString& part = parts[index];
        // A folder entry ends with "/", which leaves one empty last part.
        if (part.isEmpty() && index == parts.size() - 1 && index > 0)
            continue;
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

} // namespace

HTMLDownloader::HTMLDownloader(
    Settings settings, platform::UserDefaults& defaults, Fetcher fetch, Unpacker unpack, Clock now)
    : m_settings(std::move(settings))
    , m_defaults(defaults)
    , m_fetch(std::move(fetch))
    , m_unpack(std::move(unpack))
    , m_now(std::move(now))
{
}

qint64 HTMLDownloader::installedVersion() const
{
    return m_defaults.integerForKey(key(QStringLiteral("version")), 0);
}

std::optional<HTMLDownloader::Content> HTMLDownloader::buildContentData() const
{
    // Both kinds of page live below the cache folder, so without one there is nothing to answer.
    if (m_settings.cacheFolder.isEmpty())
        return std::nullopt;
    const qint64 version = installedVersion();
    // The default 0 means nothing was downloaded. A stored version whose file has since gone also
    // falls through to the embedded page.
    if (version > 0) {
        const QString page = QDir(m_settings.cacheFolder)
                                 .filePath(m_settings.folderPrefix + QString::number(version)
                                     + QLatin1Char('/') + m_settings.fileNameToLoad);
        if (QFileInfo(page).isFile()) {
            const QSize size(int(m_defaults.integerForKey(key(QStringLiteral("width")), 0)),
                int(m_defaults.integerForKey(key(QStringLiteral("height")), 0)));
            // A size with either side at 0 counts as empty: 0 by 400 gives the embedded size.
            return Content { page, size.isEmpty() ? m_settings.embeddedSize : size,
                m_defaults.integerForKey(key(QStringLiteral("majorVersion")), 0) };
        }
    }
    return embeddedContent();
}

std::optional<HTMLDownloader::Content> HTMLDownloader::embeddedContent() const
{
    // Number 0 cannot clash with a download, whose folder is used only for versions above 0.
    const QString folder
        = QDir(m_settings.cacheFolder).filePath(m_settings.folderPrefix + QStringLiteral("0"));
    const QString page = QDir(folder).filePath(m_settings.fileNameToLoad);
    const Content content { page, m_settings.embeddedSize };
    // The copy is read only when it is new or has changed since it was last found current.
    const auto stamp = [](const QFileInfo& info) { return std::make_pair(info.size(), info.lastModified()); };
    // The stamp starts empty, so each new downloader compares the bytes at least once before it
    // relies on size and time.
    if (const QFileInfo info(page); info.isFile() && m_currentOwnPage == stamp(info))
        return content;
    if (!copyEmbedded(m_settings.embeddedPage, page))
        return std::nullopt;
    // Companions land flat beside the page under their bare file names. One that cannot be copied
    // makes the whole page unavailable.
    for (const QString& companion : m_settings.embeddedCompanions) {
        if (!copyEmbedded(companion, QDir(folder).filePath(QFileInfo(companion).fileName())))
            return std::nullopt;
    }
    // Set only after the page and its companions are in place, so a failed companion is tried
    // again on the next call.
    m_currentOwnPage = stamp(QFileInfo(page));
    return content;
}

bool HTMLDownloader::copyEmbedded(const QString& resource, const QString& target)
{
    QFile embedded(resource);
    if (!embedded.open(QIODevice::ReadOnly))
        return false;
    const QByteArray own = embedded.readAll();
    // A copy left by an older build of the application is replaced by this build's file.
    QFile copy(target);
    // Equal bytes leave the file untouched, and with it the time that the stamp in embeddedContent
    // relies on.
    if (copy.open(QIODevice::ReadOnly) && copy.readAll() == own)
        return true;
    copy.close();
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    return platform::AtomicFile::write(target, own);
}

void HTMLDownloader::refresh(std::function<void()> done)
{
    const qint64 now = m_now();
    const std::optional<qint64> last = m_defaults.integerForKey(key(QStringLiteral("lastCheck")));
    // With a last check at 1000000 and an interval of 86400, a call at 1086399 is skipped and one
    // at 1086400 reads the feed. A clock set back to before the last check does not block the
    // read.
    if (!m_fetch || m_settings.cacheFolder.isEmpty() || !m_settings.feedUrl.isValid()
        || (last && now >= *last && now - *last < m_settings.secondsBetweenUpdate)) {
        if (done)
            done();
        return;
    }
    // Stored before the answer is known, so a failed read also uses up the interval.
    m_defaults.setInteger(key(QStringLiteral("lastCheck")), now);
    m_fetch(m_settings.feedUrl,
        [this, alive = std::weak_ptr<bool>(m_alive), done](std::optional<QByteArray> bytes) {
            // The answer may come after this object is destroyed. The weak pointer is then
            // expired, no member is touched, and `done` still runs.
            if (alive.lock())
                onFeed(bytes, done);
            else if (done)
                done();
        });
}

void HTMLDownloader::onFeed(const std::optional<QByteArray>& bytes, const std::function<void()>& done)
{
    // With version 7 installed, a feed naming 7 or 6 ends the round here; only 8 or more goes on.
    const std::optional<Feed> feed = bytes ? parseFeed(*bytes, m_settings.rootTag) : std::nullopt;
    // Only the feed's own host serves the content.
    if (!feed || feed->version <= installedVersion() || feed->url.host() != m_settings.feedUrl.host()
        || feed->url.scheme() != m_settings.feedUrl.scheme()
        || feed->url.port() != m_settings.feedUrl.port()) {
        if (done)
            done();
        return;
    }
    // The feed is copied into the callback, because the local one is gone by the time a later
    // answer arrives.
    m_fetch(feed->url,
        [this, alive = std::weak_ptr<bool>(m_alive), feed = *feed, done](std::optional<QByteArray> content) {
            if (alive.lock())
                onContent(feed, content);
            // Runs whether or not the content could be used, and also when the downloader is gone.
            if (done)
                done();
        });
}

void HTMLDownloader::onContent(const Feed& feed, const std::optional<QByteArray>& bytes)
{
    // Checked before unpacking, so oversized content never reaches the unpacker.
    if (!bytes || bytes->size() > maxDownloadBytes)
        return;
    const std::optional<QByteArray> archive = m_unpack(*bytes);
    if (!archive)
        return;
    const std::optional<QMap<QString, QByteArray>> files = unpackArchive(*archive);
    // The folder must be in place before the version is stored, as buildContentData builds its
    // path from that number. An archive without the page itself is not installed.
    if (!files || !files->contains(m_settings.fileNameToLoad) || !install(feed.version, *files))
        return;
    // Read before it is overwritten below. It is 0 when none was stored, so a first download with
    // major version 0 posts only the change notification.
    const qint64 majorBefore = m_defaults.integerForKey(key(QStringLiteral("majorVersion")), 0);
    m_defaults.setInteger(key(QStringLiteral("version")), feed.version);
    m_defaults.setInteger(key(QStringLiteral("majorVersion")), feed.majorVersion);
    m_defaults.setInteger(key(QStringLiteral("width")), feed.size.width());
    m_defaults.setInteger(key(QStringLiteral("height")), feed.size.height());
    m_defaults.setString(key(QStringLiteral("data")), feed.data);
    // Listeners read the new page only once every value above is stored.
    platform::NotificationCenter& center = platform::NotificationCenter::defaultCenter();
    if (!m_settings.htmlChangedNotificationName.isEmpty())
        center.post(m_settings.htmlChangedNotificationName, this);
    if (feed.majorVersion != majorBefore && !m_settings.majorVersionUpdatedNotificationName.isEmpty())
        center.post(m_settings.majorVersionUpdatedNotificationName, this);
}

bool HTMLDownloader::install(qint64 version, const QMap<QString, QByteArray>& files) const
{
    if (!QDir().mkpath(m_settings.cacheFolder))
        return false;
    const QString target
        = QDir(m_settings.cacheFolder).filePath(m_settings.folderPrefix + QString::number(version));
    // A folder of this version can already exist, for instance when a run ended between the rename
    // and storing the version. It is kept as it is, and the files passed in are not written.
    if (QFileInfo::exists(target))
        return QFileInfo(QDir(target).filePath(m_settings.fileNameToLoad)).isFile();
    // Made inside the cache folder, so the final rename stays within one file system. On an early
    // return its destructor removes the partly written files.
    QTemporaryDir temporary(QDir(m_settings.cacheFolder).filePath(QStringLiteral(".incoming-XXXXXX")));
    if (!temporary.isValid())
        return false;
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = QDir(temporary.path()).filePath(it.key());
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        if (!platform::AtomicFile::write(path, it.value()))
            return false;
    }
    // The final name appears only with all files written, so a half-filled version folder is never
    // picked up.
    if (!QDir().rename(temporary.path(), target))
        return false;
    // The folder now has its final name, so the destructor must no longer remove anything under
    // the temporary one.
    temporary.setAutoRemove(false);
    return true;
}

std::optional<HTMLDownloader::Feed> HTMLDownloader::parseFeed(const QByteArray& xml, const QString& rootTag)
{
    QXmlStreamReader reader(xml);
    Feed feed;
    bool inRoot = false;
    bool sawRoot = false;
    bool sawVersion = false;
    qint64 width = 0;
    qint64 height = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Declarations could make the reader expand entities: a feed has none.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return std::nullopt;
        // The first element must be the root tag, so another kind of document is refused before
        // its values are read.
        if (token == QXmlStreamReader::StartElement && !inRoot) {
            if (reader.name() != rootTag || sawRoot)
                return std::nullopt;
            inRoot = sawRoot = true;
            continue;
        }
        if (token == QXmlStreamReader::EndElement && inRoot && reader.name() == rootTag) {
            inRoot = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = reader.name().toString();
        // Reads up to the child's own end tag and skips nested elements, so the loop sees only
        // direct children of the root. A repeated element overwrites the earlier value.
        const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        bool ok = true;
        if (name == QLatin1String("version")) {
            // Text that is not a whole number, such as "1.5", refuses the entire feed through
            // `ok`.
            feed.version = text.toLongLong(&ok);
            sawVersion = ok;
        } else if (name == QLatin1String("majorVersion")) {
            feed.majorVersion = text.toLongLong(&ok);
        } else if (name == QLatin1String("url")) {
            feed.url = QUrl(text, QUrl::StrictMode);
        } else if (name == QLatin1String("width")) {
            width = text.toLongLong(&ok);
        } else if (name == QLatin1String("height")) {
            height = text.toLongLong(&ok);
        } else if (name == QLatin1String("data")) {
            feed.data = text;
        }
        if (!ok)
            return std::nullopt;
    }
    // Version and address are required. Width and height may be missing and stay 0, which later
    // selects the embedded size. The upper limit is checked before both are narrowed to int.
    if (reader.hasError() || !sawRoot || !sawVersion || !feed.url.isValid() || width < 0 || height < 0
        || width > 4096 || height > 4096)
        return std::nullopt;
    feed.size = QSize(int(width), int(height));
    return feed;
}

std::optional<QMap<QString, QByteArray>> HTMLDownloader::unpackArchive(const QByteArray& archive)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 means libzip neither copies nor frees the bytes, so `archive` must stay unchanged
    // until the zip is discarded.
    zip_source_t* source
        = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return std::nullopt;
    }
    // ZIP_CHECKCONS adds stricter consistency checks and fails the opening on an archive that
    // breaks them.
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_error_fini(&error);
    if (!zip) {
        // A failed opening leaves the source with the caller; a successful one hands it to the
        // zip, which frees it.
        zip_source_free(source);
        return std::nullopt;
    }
    // An empty optional marks failure from here on. Each failing check resets it and leaves the
    // loop, so that zip_discard runs on every path.
    std::optional<QMap<QString, QByteArray>> result = QMap<QString, QByteArray>();
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    qsizetype total = 0;
    if (count < 0 || count > maxEntries)
        result.reset();
    for (zip_int64_t index = 0; result && index < count; ++index) {
        zip_stat_t stat;
        // The size is compared unsigned, before the cast to qsizetype, so a huge value cannot turn
        // negative and pass.
        if (zip_stat_index(zip, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)
            || !(stat.valid & ZIP_STAT_SIZE) || stat.size > zip_uint64_t(maxEntryBytes)) {
            result.reset();
            break;
        }
        const QString name = QString::fromUtf8(stat.name);
        if (!downloadedPageSafeEntryName(name)) {
            result.reset();
            break;
        }
        // Folder entries hold no bytes; install creates the folders from the paths of the files.
        if (name.endsWith(QLatin1Char('/')))
            continue;
        // Added up before the buffer is allocated. Three entries of 8 MiB reach exactly 24 MiB and
        // pass; one byte more refuses the archive.
        total += qsizetype(stat.size);
        if (total > maxUnpackedBytes || result->contains(name)) {
            result.reset();
            break;
        }
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t* file = zip_fopen_index(zip, zip_uint64_t(index), 0);
        const zip_int64_t read = file ? zip_fread(file, bytes.data(), stat.size) : -1;
        if (file)
            zip_fclose(file);
        // Catches a failed opening or read, given as -1, as well as a short read, so uninitialized
        // bytes are never kept.
        if (read != zip_int64_t(stat.size)) {
            result.reset();
            break;
        }
        result->insert(name, bytes);
    }
    // Closes without writing anything and frees the source too.
    zip_discard(zip);
    return result;
}
