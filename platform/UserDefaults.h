#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QJsonObject>
#include <QVariantMap>

#include <functional>
#include <mutex>
#include <optional>

namespace platform {

// Typed settings kept verbatim by key (any text, paths with slashes included) in one
// JSON file, changed atomically, under a lock file beside it, by every change. A value read as another type than
// it was stored with is absent, so the caller's default applies. A file that does not
// parse is moved aside under a new name (and logged) before anything is written, so the
// store starts empty without losing it; a file that cannot be read is never written over.
class UserDefaults {
public:
    enum class Type { Bool, Integer, Double, String, StringList, Date, Bytes, Dictionary };

    // The process's store: $XDG_CONFIG_HOME/SpaceAtlas/defaults.json.
    static UserDefaults& standard();
    static QString standardFilePath();

    explicit UserDefaults(QString filePath);

    std::optional<bool> boolForKey(const QString& key) const;
    // An integer stored as unsigned beyond the signed range reads as absent here, and a
    // negative one reads as absent as unsigned.
    std::optional<qint64> integerForKey(const QString& key) const;
    std::optional<quint64> unsignedIntegerForKey(const QString& key) const;
    std::optional<double> doubleForKey(const QString& key) const;
    std::optional<QString> stringForKey(const QString& key) const;
    std::optional<QStringList> stringListForKey(const QString& key) const;
    std::optional<QDateTime> dateForKey(const QString& key) const;
    std::optional<QByteArray> bytesForKey(const QString& key) const;
    // Values inside a dictionary are bool, qint64 (quint64 above its range), double, QString, QStringList,
    // QDateTime, QByteArray or nested QVariantMap.
    std::optional<QVariantMap> dictionaryForKey(const QString& key) const;

    bool boolForKey(const QString& key, bool fallback) const { return boolForKey(key).value_or(fallback); }
    qint64 integerForKey(const QString& key, qint64 fallback) const { return integerForKey(key).value_or(fallback); }
    double doubleForKey(const QString& key, double fallback) const { return doubleForKey(key).value_or(fallback); }

    void setBool(const QString& key, bool value);
    void setInteger(const QString& key, qint64 value);
    void setUnsignedInteger(const QString& key, quint64 value);
    void setDouble(const QString& key, double value);
    void setString(const QString& key, const QString& value);
    void setStringList(const QString& key, const QStringList& value);
    void setDate(const QString& key, const QDateTime& value);
    void setBytes(const QString& key, const QByteArray& value);
    void setDictionary(const QString& key, const QVariantMap& value);

    bool contains(const QString& key) const;
    std::optional<Type> typeForKey(const QString& key) const;
    void removeObjectForKey(const QString& key);
    QStringList keys() const;

    // Reads the file again (another store object may have written it).
    void reload();
    QString filePath() const { return m_filePath; }

    // Tests: called between writing the new file and committing it; answering false
    // abandons the write as a crash would.
    static void setCommitGateForTesting(std::function<bool()> gate);

private:
    struct Entry {
        Type type;
        QVariant value;
    };
    std::optional<QVariant> valueOfType(const QString& key, Type type) const;
    void set(const QString& key, Type type, QVariant value);
    bool save();
    void loadEntries(const QJsonObject& root);

    QString m_filePath;
    mutable std::recursive_mutex m_mutex;
    QMap<QString, Entry> m_entries;
    // What this store changed since its last write, by key; none for a removal. A write
    // applies only these to the file as it is then, so other copies' changes stay.
    QMap<QString, std::optional<Entry>> m_changes;
};

} // namespace platform
