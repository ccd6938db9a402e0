#pragma once

#include "VelmoraRate/EmptyActionsSyncContainer.h"
#include "platform/SerialQueue.h"

#include <QSet>
#include <QString>
#include <QVariantMap>

#include <map>
#include <memory>
#include <mutex>

// A family of event logs under text keys, one file per key in one folder, with the list of
// every key ever used in a file of its own. Keys come from downloaded pages, so a key becomes
// a file name only escaped (every character outside [A-Za-z0-9_-] as %XX of its UTF-8 bytes,
// so two keys never share a file and none leaves the folder); a key whose name grows too long,
// or one beyond the cap on known keys, gets no log.
class KeyedEmptyActionsSyncContainers {
public:
    static constexpr int maxFileNameLength = 200;
    static constexpr int maxKeys = 256;

    // The escaped form of a log's name.
    static QString escapedFileName(const QString& name);

    // Starts reading the key list on the keys queue.
    KeyedEmptyActionsSyncContainers(QString folder, QString identifier, qint64 limit,
        std::shared_ptr<TimeSource> timeSource, std::shared_ptr<VersionSource> versionSource,
        std::shared_ptr<DispatchStrategy> dispatchStrategy);

    // Held by callers of container() around the call; allDictionaries() holds it throughout.
    std::mutex& containersLock() { return m_containersLock; }
    // The key's log, made (and its key listed) when missing; none for a refused key.
    EmptyActionsSyncContainer* container(const QString& key);
    // Every known key, from the list and from this run, with its log's dictionary form.
    QVariantMap allDictionaries();

    QString keysFilePath() const { return m_keysFilePath; }

private:
    void loadKeys();
    // On the keys queue: whether the key is (now) listed; writes the list when it grew.
    bool registerKey(const QString& key);
    QString filePathForKey(const QString& key) const;

    QString m_folder;
    QString m_identifier;
    qint64 m_limit;
    std::shared_ptr<TimeSource> m_timeSource;
    std::shared_ptr<VersionSource> m_versionSource;
    std::shared_ptr<DispatchStrategy> m_dispatchStrategy;
    QSet<QString> m_keys;
    platform::SerialQueue m_keysQueue;
    QString m_keysFilePath;
    std::map<QString, std::unique_ptr<EmptyActionsSyncContainer>> m_containers;
    std::mutex m_containersLock;
};
