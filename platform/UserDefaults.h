#pragma once

#include "platform/UserDefaultsFile.h"
#include "platform/UserDefaultsSaveListener.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

// Typed settings kept verbatim by key (any text, paths with slashes included) in one JSON
// file. A value read as another type than it was stored with is absent, so the caller's
// default applies.
//
// A change takes effect in memory at once; the file is written later, off the caller's
// thread, with every change made meanwhile (and at once by `synchronize`, which the program
// calls at quit). A write changes in the file only the keys this store set or removed, so
// other running copies keep theirs (see UserDefaultsFile). A failed write is logged and
// tried again with the next write; the values stay in memory, and the save listener hears
// of the first failure of the run.
class UserDefaults {
public:
    enum class Type { Bool, Integer, Double, String, StringList, Date, Bytes, Dictionary };
    using Writer = UserDefaultsFile::Writer;
    // Runs `save` once, `delay` from now, on any thread.
    using SaveScheduler = std::function<void(std::chrono::milliseconds delay, std::function<void()> save)>;

    // How long changes gather before they are written together.
    static constexpr std::chrono::milliseconds saveDelay { 1000 };

    // The process's store: $XDG_CONFIG_HOME/SpaceAtlas/defaults.json.
    static UserDefaults& standard();
    static QString standardFilePath();

    explicit UserDefaults(QString filePath, Writer writer = UserDefaultsFile::writeAtomically,
        SaveScheduler scheduler = saveOnWriterThread);
    // Writes what is not written yet.
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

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
    // Values inside a dictionary are bool, qint64 (quint64 above its range), double, QString,
    // QStringList, QDateTime, QByteArray or nested QVariantMap.
    std::optional<QVariantMap> dictionaryForKey(const QString& key) const;

    bool boolForKey(const QString& key, bool fallback) const { return boolForKey(key).value_or(fallback); }
    qint64 integerForKey(const QString& key, qint64 fallback) const
    {
        return integerForKey(key).value_or(fallback);
    }
    double doubleForKey(const QString& key, double fallback) const
    {
        return doubleForKey(key).value_or(fallback);
    }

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

    // Writes the changes not written yet, now, on the calling thread; false when that failed.
    bool synchronize();
    // Reads the file again (another store may have written it); unwritten changes stay.
    void reload();
    QString filePath() const;
    // Held weakly; told once per run (on the main queue) that the file cannot be written.
    void setSaveListener(std::weak_ptr<UserDefaultsSaveListener> listener);

    // The default scheduler: waits on the main queue's timer, then writes on one background
    // thread shared by every store (at once there without an application object).
    static void saveOnWriterThread(std::chrono::milliseconds delay, std::function<void()> save);

private:
    struct State;
    std::optional<QVariant> valueOfType(const QString& key, Type type) const;
    void set(const QString& key, Type type, QVariant value);

    // Shared with the scheduled writes, which hold it weakly: a store gone is not written.
    std::shared_ptr<State> m_state;
};

} // namespace platform
