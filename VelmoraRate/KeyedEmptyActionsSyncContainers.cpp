/*
 * Maps text keys to logs that are created on demand. A key is first turned into a file path, then
 * listed on the keys queue, and only then gets its log. The map of logs is guarded by the
 * containers lock, the key set by the keys queue. Reading everything holds that lock while one
 * task per key fetches its dictionary.
 */
#include "VelmoraRate/KeyedEmptyActionsSyncContainers.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <future>

QString KeyedEmptyActionsSyncContainers::escapedFileName(const QString& name)
{
    // Full stop and tilde are normally left alone by this encoding, so they are named for
    // escaping: "a.b/c" becomes "a%2Eb%2Fc".
    return QString::fromLatin1(
        QUrl::toPercentEncoding(name, QByteArrayLiteral("-_"), QByteArrayLiteral(".~")));
}

KeyedEmptyActionsSyncContainers::KeyedEmptyActionsSyncContainers(QString folder, QString identifier,
    qint64 limit, std::shared_ptr<TimeSource> timeSource, std::shared_ptr<VersionSource> versionSource,
    std::shared_ptr<DispatchStrategy> dispatchStrategy)
    : m_folder(std::move(folder))
    , m_identifier(std::move(identifier))
    , m_limit(limit)
    , m_timeSource(std::move(timeSource))
    , m_versionSource(std::move(versionSource))
    , m_dispatchStrategy(std::move(dispatchStrategy))
    , m_keysQueue("KeyedEmptyActionsSyncContainers." + m_identifier.toStdString())
    , m_keysFilePath(QDir(m_folder).filePath(QStringLiteral("KeyedEmptyActionsSyncContainers.")
          + escapedFileName(m_identifier) + QStringLiteral(".logs")))
{
    // Queued last, when the members it uses are ready. Later registrations wait behind it on the
    // serial queue, so they see the loaded keys.
    m_keysQueue.async([this] { loadKeys(); });
}

QString KeyedEmptyActionsSyncContainers::filePathForKey(const QString& key) const
{
    const QString name = escapedFileName(m_identifier + QLatin1Char('-') + key);
    // The limit applies to the escaped name without its extension. A two-byte letter takes six
    // characters, so 33 of them already use 198 of the 200.
    if (name.size() > maxFileNameLength)
        return QString();
    return QDir(m_folder).filePath(name + QStringLiteral(".logs"));
}

void KeyedEmptyActionsSyncContainers::loadKeys()
{
    QFile file(m_keysFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isArray())
        return;
    QSet<QString> loaded;
    for (const QJsonValue& value : document.array()) {
        // One entry that is not text rejects the whole list; m_keys is still untouched at this
        // point.
        if (!value.isString())
            return;
        if (!filePathForKey(value.toString()).isEmpty())
            loaded.insert(value.toString());
    }
    for (const QString& key : std::as_const(loaded)) {
        if (m_keys.size() >= maxKeys)
            break;
        m_keys.insert(key);
    }
}

bool KeyedEmptyActionsSyncContainers::registerKey(const QString& key)
{
    // Checked before the cap, so a key already listed is accepted even when the set is full.
    if (m_keys.contains(key))
        return true;
    if (m_keys.size() >= maxKeys)
        return false;
    m_keys.insert(key);
    QJsonArray list;
    for (const QString& known : std::as_const(m_keys))
        list.append(known);
    // A failed write keeps the previous list; the key still counts in this run.
    if (QDir().mkpath(m_folder))
        platform::AtomicFile::write(m_keysFilePath, QJsonDocument(list).toJson(QJsonDocument::Compact));
    return true;
}

EmptyActionsSyncContainer* KeyedEmptyActionsSyncContainers::container(const QString& key)
{
    // The map is read and changed here without locking, which is why the caller must hold the
    // lock.
    if (auto found = m_containers.find(key); found != m_containers.end())
        return found->second.get();
    const QString path = filePathForKey(key);
    if (path.isEmpty())
        return nullptr;
    bool listed = false;
    m_keysQueue.sync([&] { listed = registerKey(key); });
    if (!listed)
        return nullptr;
    auto made = std::make_unique<EmptyActionsSyncContainer>(path, m_identifier + QLatin1Char('-') + key,
        m_limit, m_timeSource, m_versionSource, m_dispatchStrategy);
    // The map keeps ownership. Entries are not removed, so the pointer stays good as long as this
    // object lives.
    EmptyActionsSyncContainer* result = made.get();
    m_containers.emplace(key, std::move(made));
    return result;
}

QVariantMap KeyedEmptyActionsSyncContainers::allDictionaries()
{
    std::lock_guard containersGuard(m_containersLock);
    QStringList keys;
    for (const auto& entry : m_containers)
        keys.append(entry.first);
    // Adds the listed keys that have no log open yet; container() opens them below.
    m_keysQueue.sync([&] {
        for (const QString& key : std::as_const(m_keys))
            if (!m_containers.count(key))
                keys.append(key);
    });
    // The logs are read in parallel; lookups share one lock, taken before any log's queue.
    std::mutex lookupLock;
    std::mutex answerLock;
    QVariantMap answer;
    std::vector<std::future<void>> readers;
    readers.reserve(std::size_t(keys.size()));
    for (const QString& key : std::as_const(keys)) {
        readers.push_back(std::async(std::launch::async, [&, key] {
            EmptyActionsSyncContainer* log = nullptr;
            {
                // The tasks use this local lock because the calling thread holds m_containersLock
                // while it waits for them; taking that one here would deadlock.
                std::lock_guard lookupGuard(lookupLock);
                log = container(key);
            }
            if (!log)
                return;
            // Done outside the lookup lock, so a slow log does not hold up the others.
            const QVariantMap dictionary = log->dictionary();
            std::lock_guard answerGuard(answerLock);
            answer.insert(key, dictionary);
        }));
    }
    // The tasks refer to local variables, so all must finish before this returns.
    for (std::future<void>& reader : readers)
        reader.wait();
    return answer;
}
