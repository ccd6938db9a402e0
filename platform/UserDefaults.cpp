/*
 * Keeps typed settings in memory and mirrors them to a JSON file, where each value is an object
 * with a type tag "t" and a payload "v". A setter updates `entries` and records the same key in
 * `changes`, then schedules a save unless one is pending. A save takes the recorded changes, hands
 * them encoded to the file object, and rebuilds `entries` from the object that comes back, with
 * newer changes laid on top. Getters read only `entries` and answer only when the stored type
 * matches. Two mutexes in the shared state keep this consistent: one held across file access, one
 * held briefly around the maps.
 */
#include "platform/UserDefaults.h"

#include "platform/MainQueue.h"
#include "platform/SerialQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMap>

#include <limits>
#include <mutex>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcDefaults, "spaceatlas.defaults")

const char* typeName(UserDefaults::Type type)
{
    // These names are the "t" tags in the file. If one is changed, entries already stored under
    // the old name no longer match in typeFromName and are skipped on load.
    switch (type) {
    case UserDefaults::Type::Bool:
        return "bool";
    case UserDefaults::Type::Integer:
        return "integer";
    case UserDefaults::Type::Double:
        return "double";
    case UserDefaults::Type::String:
        return "string";
    case UserDefaults::Type::StringList:
        return "strings";
    case UserDefaults::Type::Date:
        return "date";
    case UserDefaults::Type::Bytes:
        return "bytes";
    case UserDefaults::Type::Dictionary:
        return "dictionary";
    }
    return "";
}

std::optional<UserDefaults::Type> typeFromName(const QString& name)
{
    // Relies on Dictionary being the last enumerator and on the values running from 0 without
    // gaps. "date" is found at t = 5; a name that matches none, the empty one included, gives
    // nullopt.
    for (int t = 0; t <= static_cast<int>(UserDefaults::Type::Dictionary); ++t) {
        const auto type = static_cast<UserDefaults::Type>(t);
        if (name == QLatin1String(typeName(type)))
            return type;
    }
    return std::nullopt;
}

// Values are stored with their type so that integers, dates and bytes come back exactly.
QJsonValue encode(UserDefaults::Type type, const QVariant& value);
// Declared ahead because dictionaries recurse: encode calls encodeTagged for each item, which
// calls encode again, and decode does the same through decodeTagged.
std::optional<QVariant> decode(UserDefaults::Type type, const QJsonValue& value);

QJsonObject encodeTagged(const QVariant& value)
{
    // Also the fallback for a QVariant type the switch does not list: such a value is stored as
    // whatever toString gives, and comes back as a string.
    UserDefaults::Type type = UserDefaults::Type::String;
    switch (value.typeId()) {
    case QMetaType::Bool:
        type = UserDefaults::Type::Bool;
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        type = UserDefaults::Type::Integer;
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        type = UserDefaults::Type::Double;
        break;
    case QMetaType::QStringList:
        type = UserDefaults::Type::StringList;
        break;
    case QMetaType::QDateTime:
        type = UserDefaults::Type::Date;
        break;
    case QMetaType::QByteArray:
        type = UserDefaults::Type::Bytes;
        break;
    case QMetaType::QVariantMap:
        type = UserDefaults::Type::Dictionary;
        break;
    default:
        break;
    }
    return QJsonObject { { "t", QLatin1String(typeName(type)) }, { "v", encode(type, value) } };
}

// A `json` that is not an object turns into an empty one, whose missing "t" reads as empty text,
// so it ends as nullopt like an unknown tag.
std::optional<QVariant> decodeTagged(const QJsonValue& json)
{
    const QJsonObject object = json.toObject();
    const auto type = typeFromName(object.value("t").toString());
    if (!type)
        return std::nullopt;
    return decode(*type, object.value("v"));
}

QJsonValue encode(UserDefaults::Type type, const QVariant& value)
{
    switch (type) {
    case UserDefaults::Type::Bool:
        return value.toBool();
    // Integers as text: a JSON number is a double and would round large values.
    case UserDefaults::Type::Integer:
        // The unsigned forms need their own branch: 18446744073709551615 read through toLongLong
        // would come out as -1.
        if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::UInt)
            return QString::number(value.toULongLong());
        return QString::number(value.toLongLong());
    case UserDefaults::Type::Double:
        return value.toDouble();
    case UserDefaults::Type::String:
        return value.toString();
    case UserDefaults::Type::StringList:
        return QJsonArray::fromStringList(value.toStringList());
    case UserDefaults::Type::Date:
        // Keeps the instant but not the time zone: 12:00 at UTC+2 is written as 10:00 with a "Z",
        // and decode returns it as a UTC date.
        return value.toDateTime().toUTC().toString(Qt::ISODateWithMs);
    case UserDefaults::Type::Bytes:
        return QString::fromLatin1(value.toByteArray().toBase64());
    case UserDefaults::Type::Dictionary: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            object.insert(it.key(), encodeTagged(it.value()));
        return object;
    }
    }
    return {};
}

std::optional<QVariant> decode(UserDefaults::Type type, const QJsonValue& value)
{
    switch (type) {
    case UserDefaults::Type::Bool:
        if (!value.isBool())
            return std::nullopt;
        return QVariant(value.toBool());
    case UserDefaults::Type::Integer: {
        // Signed where it fits, else unsigned; text beyond both is no integer.
        const QString text = value.toString().trimmed();
        // "42" parses at the first attempt and becomes a qint64. "9223372036854775808" is one past
        // the signed range, fails there and becomes a quint64. A JSON value that is not a string
        // gives empty text, which fails both attempts.
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        if (ok)
            return QVariant(number);
        const quint64 large = text.toULongLong(&ok);
        if (ok && !text.startsWith(QLatin1Char('-')))
            return QVariant(large);
        return std::nullopt;
    }
    case UserDefaults::Type::Double:
        if (!value.isDouble())
            return std::nullopt;
        return QVariant(value.toDouble());
    case UserDefaults::Type::String:
        if (!value.isString())
            return std::nullopt;
        return QVariant(value.toString());
    case UserDefaults::Type::StringList: {
        if (!value.isArray())
            return std::nullopt;
        QStringList list;
        for (const QJsonValue& item : value.toArray()) {
            // One element of another type rejects the whole list, so a caller doesn't receive a
            // list with items silently missing.
            if (!item.isString())
                return std::nullopt;
            list.append(item.toString());
        }
        return QVariant(list);
    }
    case UserDefaults::Type::Date: {
        const QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        if (!date.isValid())
            return std::nullopt;
        return QVariant(date);
    }
    case UserDefaults::Type::Bytes: {
        if (!value.isString())
            return std::nullopt;
        auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1());
        if (!decoded)
            return std::nullopt;
        return QVariant(*decoded);
    }
    case UserDefaults::Type::Dictionary: {
        if (!value.isObject())
            return std::nullopt;
        QVariantMap map;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // Unlike a string list, a dictionary survives a bad item: that key is left out and the
            // others are kept.
            if (auto item = decodeTagged(it.value()))
                map.insert(it.key(), *item);
        }
        return QVariant(map);
    }
    }
    return std::nullopt;
}

} // namespace

// A stored value with its type. Outside the anonymous namespace: the store's state, a member of
// the class, holds these.
struct StoredDefaultsEntry {
    // Compared on every typed read. Integer covers two forms in `value`: qint64, and quint64 for
    // numbers above the signed range.
    UserDefaults::Type type;
    QVariant value;
};

namespace {

// Writes the same "t"/"v" form as encodeTagged, but with the type recorded by the setter instead
// of one derived from the QVariant.
QJsonValue encodeEntry(const StoredDefaultsEntry& entry)
{
    return QJsonObject { { "t", QLatin1String(typeName(entry.type)) },
        { "v", encode(entry.type, entry.value) } };
}

SerialQueue& writerQueue()
{
    static SerialQueue queue("settings writer");
    return queue;
}

} // namespace

// Held apart from UserDefaults so that a scheduled save can refer to it weakly and outlive the
// store harmlessly. `mutex` is never held during file access, so getters and setters don't wait
// for the disk; `writeMutex` is what keeps saves and reloads from overlapping.
struct UserDefaults::State {
    State(QString path, Writer writer, SaveScheduler scheduler)
        : file(std::move(path))
        , writer(std::move(writer))
        , scheduler(std::move(scheduler))
    {
    }

    // The file's entries, with the changes not written yet on top. Under `mutex`.
    void loadEntries(const QJsonObject& root)
    {
        // Starts from nothing so that keys gone from the file vanish here too. With a = 1 and b =
        // 2 in the file, and pending changes that set a to 5 and remove b, the result is a = 5
        // alone. An entry with an unknown tag or a payload that doesn't decode is left out of
        // memory.
        entries.clear();
        for (auto it = root.begin(); it != root.end(); ++it) {
            const QJsonObject tagged = it.value().toObject();
            const auto type = typeFromName(tagged.value("t").toString());
            if (!type)
                continue;
            if (auto value = decode(*type, tagged.value("v")))
                entries.insert(it.key(), { *type, *value });
        }
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            if (it.value())
                entries.insert(it.key(), *it.value());
            else
                entries.remove(it.key());
        }
    }

    // Records a change and, unless one is pending, asks for a write.
    void change(
        const QString& key, std::optional<StoredDefaultsEntry> entry, const std::shared_ptr<State>& self)
    {
        {
            // Both maps change under one lock; otherwise a loadEntries in between could rebuild
            // `entries` without this change.
            std::lock_guard lock(mutex);
            if (entry)
                entries.insert(key, *entry);
            else
                entries.remove(key);
            // Replaces an earlier unwritten change of the same key, so only the last one reaches
            // the file. A removal is recorded as an empty optional, since dropping the key from
            // `changes` would leave it in the file.
            changes.insert(key, std::move(entry));
            if (saveScheduled)
                return;
            saveScheduled = true;
        }
        // Called after `mutex` is released: a scheduler may run the save at once on this thread,
        // and save locks the same non-recursive mutex. The weak pointer becomes a shared one for
        // the length of the save, so the state can't be destroyed halfway.
        scheduler(saveDelay, [weak = std::weak_ptr<State>(self)] {
            if (const std::shared_ptr<State> state = weak.lock())
                state->save();
        });
    }

    bool save()
    {
        // Held to the end of the save. While the file is being written, the changes taken exist
        // only in the local `written`, and a reload in that gap would show the old values.
        std::lock_guard writing(writeMutex);
        QMap<QString, std::optional<StoredDefaultsEntry>> written;
        {
            std::lock_guard lock(mutex);
            // Cleared before the write, not after it, so that a change made during the write
            // schedules a save of its own.
            saveScheduled = false;
            written.swap(changes);
        }
        // Normal when synchronize has already written what a scheduled save was meant to write;
        // the file isn't touched and the result is success.
        if (written.isEmpty())
            return true;
        // An empty optional stands for a key to remove from the file. Encoding works on the local
        // copy, so it needs no lock.
        QMap<QString, std::optional<QJsonValue>> encoded;
        for (auto it = written.begin(); it != written.end(); ++it)
            encoded.insert(it.key(), it.value() ? std::optional(encodeEntry(*it.value())) : std::nullopt);
        QString error;
        const std::optional<QJsonObject> root = file.applyChanges(encoded, writer, error);

        std::lock_guard lock(mutex);
        if (!root) {
            // Kept for the next write, under any newer change of the same key.
            for (auto it = written.begin(); it != written.end(); ++it) {
                // If a = 1 failed to be written while a was set to 2, `changes` already holds 2
                // and the older 1 is dropped. No new save is scheduled here; the kept changes go
                // out with the next change's save, synchronize or the destructor.
                if (!changes.contains(it.key()))
                    changes.insert(it.key(), it.value());
            }
            qCWarning(lcDefaults).noquote()
                << "The settings could not be saved to" << file.path() << "-" << error
                << "- they stay in memory and are saved with the next write.";
            reportFailure(error);
            return false;
        }
        // What other copies wrote comes in with it.
        loadEntries(*root);
        return true;
    }

    // The user hears of it once a run; a failure before anyone listens waits for the next one.
    void reportFailure(const QString& error)
    {
        // The caller must hold `mutex`, which guards both the listener and the flag.
        const std::shared_ptr<UserDefaultsSaveListener> listener = saveListener.lock();
        if (!listener || failureReported)
            return;
        failureReported = true;
        // Handed to the main queue instead of called here, where `mutex` is held and a listener
        // reading a setting would block on it. The listener is captured weakly because it may be
        // gone by the time this runs.
        MainQueue::async([weakListener = saveListener, path = file.path(), error] {
            if (const auto alive = weakListener.lock())
                alive->userDefaultsCannotSave(path, error);
        });
    }

    void reload()
    {
        // Not while a write is under way: its changes are neither in the file nor pending.
        std::lock_guard writing(writeMutex);
        // Read before `mutex` is taken, so getters keep answering from the old entries meanwhile.
        const QJsonObject root = file.read();
        std::lock_guard lock(mutex);
        loadEntries(root);
    }

    const UserDefaultsFile file;
    const Writer writer;
    const SaveScheduler scheduler;
    // One write of this store at a time; taken before `mutex`.
    std::mutex writeMutex;
    // Guards the mutable fields below. The file, writer and scheduler are const and are used
    // without it.
    mutable std::mutex mutex;
    QMap<QString, StoredDefaultsEntry> entries;
    // What this store changed since its last write, by key; none for a removal.
    QMap<QString, std::optional<StoredDefaultsEntry>> changes;
    // True from the change that asks for a save until a save takes the changes; a scheduler that
    // drops its callback would leave it set until some other save runs.
    bool saveScheduled = false;
    std::weak_ptr<UserDefaultsSaveListener> saveListener;
    bool failureReported = false;
};

UserDefaults& UserDefaults::standard()
{
    // Created on the first call, which also reads the file; the path is fixed from then on, even
    // if the environment changes.
    static UserDefaults defaults(standardFilePath());
    return defaults;
}

QString UserDefaults::standardFilePath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/SpaceAtlas/defaults.json");
}

void UserDefaults::saveOnWriterThread(std::chrono::milliseconds delay, std::function<void()> save)
{
    if (!QCoreApplication::instance()) {
        writerQueue().async(std::move(save));
        return;
    }
    // The timer callback only passes the save on to the writer queue, so the main thread does no
    // file access. The lambda is mutable because it moves `save` out, which is fine for a callback
    // that runs once.
    MainQueue::asyncAfter(
        int(delay.count()), [save = std::move(save)]() mutable { writerQueue().async(std::move(save)); });
}

UserDefaults::UserDefaults(QString filePath, Writer writer, SaveScheduler scheduler)
    : m_state(std::make_shared<State>(std::move(filePath), std::move(writer), std::move(scheduler)))
{
    m_state->reload();
}

UserDefaults::~UserDefaults()
{
    // Runs on the destroying thread and first waits for a write under way. It must happen here,
    // because saves still scheduled find the state gone and do nothing.
    m_state->save();
}

bool UserDefaults::synchronize()
{
    // Also picks up changes put back by an earlier failed save, and returns true when there was
    // nothing to write.
    return m_state->save();
}

void UserDefaults::reload()
{
    m_state->reload();
}

QString UserDefaults::filePath() const
{
    return m_state->file.path();
}

void UserDefaults::setSaveListener(std::weak_ptr<UserDefaultsSaveListener> listener)
{
    // A listener set after the failure was already reported is not told again, because
    // `failureReported` is not reset.
    std::lock_guard lock(m_state->mutex);
    m_state->saveListener = std::move(listener);
}

// The common path of the typed getters. It doesn't convert: an Integer 1 asked for as Bool is
// absent. The value is returned as a copy, so the caller can use it after the lock is released.
std::optional<QVariant> UserDefaults::valueOfType(const QString& key, Type type) const
{
    std::lock_guard lock(m_state->mutex);
    auto it = m_state->entries.constFind(key);
    if (it == m_state->entries.constEnd() || it->type != type)
        return std::nullopt;
    return it->value;
}

std::optional<bool> UserDefaults::boolForKey(const QString& key) const
{
    if (auto v = valueOfType(key, Type::Bool))
        return v->toBool();
    return std::nullopt;
}
std::optional<qint64> UserDefaults::integerForKey(const QString& key) const
{
    const auto v = valueOfType(key, Type::Integer);
    // The type test is enough as a range test, because setUnsignedInteger and decode use quint64
    // only for numbers that don't fit qint64.
    if (!v || v->typeId() == QMetaType::ULongLong)
        return std::nullopt;
    return v->toLongLong();
}
std::optional<quint64> UserDefaults::unsignedIntegerForKey(const QString& key) const
{
    const auto v = valueOfType(key, Type::Integer);
    if (!v)
        return std::nullopt;
    // Three cases: 9223372036854775808 is held as quint64 and returned as it is, 5 is held signed
    // and converted, and -1 is refused below instead of wrapping to a huge number.
    if (v->typeId() == QMetaType::ULongLong)
        return v->toULongLong();
    const qint64 number = v->toLongLong();
    if (number < 0)
        return std::nullopt;
    return quint64(number);
}
std::optional<double> UserDefaults::doubleForKey(const QString& key) const
{
    if (auto v = valueOfType(key, Type::Double))
        return v->toDouble();
    return std::nullopt;
}
std::optional<QString> UserDefaults::stringForKey(const QString& key) const
{
    if (auto v = valueOfType(key, Type::String))
        return v->toString();
    return std::nullopt;
}
std::optional<QStringList> UserDefaults::stringListForKey(const QString& key) const
{
    if (auto v = valueOfType(key, Type::StringList))
        return v->toStringList();
    return std::nullopt;
}
std::optional<QDateTime> UserDefaults::dateForKey(const QString& key) const
{
    if (auto v = valueOfType(key, Type::Date))
        return v->toDateTime();
    return std::nullopt;
}
std::optional<QByteArray> UserDefaults::bytesForKey(const QString& key) const
{
    if (auto v = valueOfType(key, Type::Bytes))
        return v->toByteArray();
    return std::nullopt;
}
std::optional<QVariantMap> UserDefaults::dictionaryForKey(const QString& key) const
{
    if (auto v = valueOfType(key, Type::Dictionary))
        return v->toMap();
    return std::nullopt;
}

void UserDefaults::setBool(const QString& key, bool value)
{
    set(key, Type::Bool, value);
}
void UserDefaults::setInteger(const QString& key, qint64 value)
{
    set(key, Type::Integer, value);
}
// Kept signed where it fits, so that one value has one form in memory and in the file.
void UserDefaults::setUnsignedInteger(const QString& key, quint64 value)
{
    // 9223372036854775807 is still stored signed; 9223372036854775808 is the first value stored as
    // quint64. integerForKey depends on this split.
    if (value <= quint64(std::numeric_limits<qint64>::max()))
        set(key, Type::Integer, QVariant(qint64(value)));
    else
        set(key, Type::Integer, QVariant(value));
}
void UserDefaults::setDouble(const QString& key, double value)
{
    set(key, Type::Double, value);
}
void UserDefaults::setString(const QString& key, const QString& value)
{
    set(key, Type::String, value);
}
void UserDefaults::setStringList(const QString& key, const QStringList& value)
{
    set(key, Type::StringList, value);
}
void UserDefaults::setDate(const QString& key, const QDateTime& value)
{
    set(key, Type::Date, value);
}
void UserDefaults::setBytes(const QString& key, const QByteArray& value)
{
    set(key, Type::Bytes, value);
}
void UserDefaults::setDictionary(const QString& key, const QVariantMap& value)
{
    set(key, Type::Dictionary, value);
}

void UserDefaults::set(const QString& key, Type type, QVariant value)
{
    // Doesn't compare with the current value, so setting an equal one still records a change and
    // leads to a write. `m_state` is passed along so that the scheduled save can hold it weakly.
    m_state->change(key, StoredDefaultsEntry { type, std::move(value) }, m_state);
}

bool UserDefaults::contains(const QString& key) const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->entries.contains(key);
}

std::optional<UserDefaults::Type> UserDefaults::typeForKey(const QString& key) const
{
    std::lock_guard lock(m_state->mutex);
    auto it = m_state->entries.constFind(key);
    if (it == m_state->entries.constEnd())
        return std::nullopt;
    return it->type;
}

void UserDefaults::removeObjectForKey(const QString& key)
{
    {
        // The inner block releases the lock before change takes the same mutex. Removing an absent
        // key records nothing and causes no write.
        std::lock_guard lock(m_state->mutex);
        if (!m_state->entries.contains(key))
            return;
    }
    m_state->change(key, std::nullopt, m_state);
}

QStringList UserDefaults::keys() const
{
    // The list is a snapshot in ascending key order, as QMap keeps its keys sorted; it includes
    // changes not yet written.
    std::lock_guard lock(m_state->mutex);
    return m_state->entries.keys();
}

} // namespace platform
