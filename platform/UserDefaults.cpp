#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <thread>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcDefaults, "spaceatlas.defaults")

std::function<bool()>& commitGate()
{
    static std::function<bool()> gate;
    return gate;
}

const char* typeName(UserDefaults::Type type)
{
    switch (type) {
    case UserDefaults::Type::Bool: return "bool";
    case UserDefaults::Type::Integer: return "integer";
    case UserDefaults::Type::Double: return "double";
    case UserDefaults::Type::String: return "string";
    case UserDefaults::Type::StringList: return "strings";
    case UserDefaults::Type::Date: return "date";
    case UserDefaults::Type::Bytes: return "bytes";
    case UserDefaults::Type::Dictionary: return "dictionary";
    }
    return "";
}

std::optional<UserDefaults::Type> typeFromName(const QString& name)
{
    for (int t = 0; t <= static_cast<int>(UserDefaults::Type::Dictionary); ++t) {
        const auto type = static_cast<UserDefaults::Type>(t);
        if (name == QLatin1String(typeName(type)))
            return type;
    }
    return std::nullopt;
}

// Values are stored with their type so that integers, dates and bytes come back exactly.
QJsonValue encode(UserDefaults::Type type, const QVariant& value);
std::optional<QVariant> decode(UserDefaults::Type type, const QJsonValue& value);

QJsonObject encodeTagged(const QVariant& value)
{
    UserDefaults::Type type = UserDefaults::Type::String;
    switch (value.typeId()) {
    case QMetaType::Bool: type = UserDefaults::Type::Bool; break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: type = UserDefaults::Type::Integer; break;
    case QMetaType::Double:
    case QMetaType::Float: type = UserDefaults::Type::Double; break;
    case QMetaType::QStringList: type = UserDefaults::Type::StringList; break;
    case QMetaType::QDateTime: type = UserDefaults::Type::Date; break;
    case QMetaType::QByteArray: type = UserDefaults::Type::Bytes; break;
    case QMetaType::QVariantMap: type = UserDefaults::Type::Dictionary; break;
    default: break;
    }
    return QJsonObject{{"t", QLatin1String(typeName(type))}, {"v", encode(type, value)}};
}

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
    case UserDefaults::Type::Bool: return value.toBool();
    // Integers as text: a JSON number is a double and would round large values.
    case UserDefaults::Type::Integer:
        if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::UInt)
            return QString::number(value.toULongLong());
        return QString::number(value.toLongLong());
    case UserDefaults::Type::Double: return value.toDouble();
    case UserDefaults::Type::String: return value.toString();
    case UserDefaults::Type::StringList: return QJsonArray::fromStringList(value.toStringList());
    case UserDefaults::Type::Date: return value.toDateTime().toUTC().toString(Qt::ISODateWithMs);
    case UserDefaults::Type::Bytes: return QString::fromLatin1(value.toByteArray().toBase64());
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
            if (auto item = decodeTagged(it.value()))
                map.insert(it.key(), *item);
        }
        return QVariant(map);
    }
    }
    return std::nullopt;
}

// The settings file as found on disk.
struct StoredFile {
    enum class State { Missing, Read, Damaged, Unreadable };
    State state = State::Missing;
    QJsonObject root;
    QString problem;
};

StoredFile readStoredFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {StoredFile::State::Unreadable, {}, file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {StoredFile::State::Unreadable, {}, file.errorString()};
    // An empty file holds nothing to lose.
    if (bytes.trimmed().isEmpty())
        return {StoredFile::State::Read, {}, {}};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return {StoredFile::State::Damaged, {},
                QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset)};
    if (!document.isObject())
        return {StoredFile::State::Damaged, {}, QStringLiteral("no JSON object")};
    return {StoredFile::State::Read, document.object(), {}};
}

// Moves a settings file that does not parse to a new name beside it, so that the next write
// cannot replace what the user had. Never replaces a file itself.
bool keepDamagedFile(const QString& path, const QString& problem)
{
    const QString stem = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString aside = attempt == 1 ? stem : stem + QLatin1Char('-') + QString::number(attempt);
        if (QFileInfo::exists(aside))
            continue;
        QFile file(path);
        if (!file.rename(aside))
            break;
        qCWarning(lcDefaults).noquote() << "The settings file" << path << "does not parse (" + problem + ");"
                                        << "kept as" << aside << "and started anew.";
        return true;
    }
    qCWarning(lcDefaults).noquote() << "The settings file" << path << "does not parse (" + problem + ")"
                                    << "and could not be kept aside; it is left as it is.";
    return false;
}

// An exclusive lock on a file beside the settings, held while a store reads, changes and
// writes them, so that two running copies never interleave. The kernel drops it when a
// process dies.
class FileLock {
public:
    explicit FileLock(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            m_error = QString::fromLocal8Bit(strerror(errno));
            return;
        }
        // Held for one read and one write only: a copy that keeps it for seconds is stuck, and
        // waiting longer would only hang this one as well.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > deadline) {
                m_error = errno == EWOULDBLOCK ? QStringLiteral("another copy holds it")
                                               : QString::fromLocal8Bit(strerror(errno));
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isLocked() const { return m_fd >= 0; }
    QString error() const { return m_error; }

private:
    int m_fd = -1;
    QString m_error;
};

QString lockPath(const QString& filePath) { return filePath + QStringLiteral(".lock"); }

} // namespace

UserDefaults& UserDefaults::standard()
{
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

UserDefaults::UserDefaults(QString filePath) : m_filePath(std::move(filePath)) { reload(); }

void UserDefaults::reload()
{
    std::lock_guard lock(m_mutex);
    StoredFile stored = readStoredFile(m_filePath);
    if (stored.state == StoredFile::State::Damaged) {
        // Under the lock and read again: another copy may just have replaced it with a good one.
        FileLock fileLock(lockPath(m_filePath));
        if (fileLock.isLocked()) {
            stored = readStoredFile(m_filePath);
            if (stored.state == StoredFile::State::Damaged)
                keepDamagedFile(m_filePath, stored.problem);
        }
    }
    if (stored.state == StoredFile::State::Unreadable)
        qCWarning(lcDefaults).noquote() << "The settings file" << m_filePath << "cannot be read:" << stored.problem;
    loadEntries(stored.root);
}

// The file's entries, with this store's unwritten changes on top.
void UserDefaults::loadEntries(const QJsonObject& root)
{
    m_entries.clear();
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QJsonObject tagged = it.value().toObject();
        const auto type = typeFromName(tagged.value("t").toString());
        if (!type)
            continue;
        if (auto value = decode(*type, tagged.value("v")))
            m_entries.insert(it.key(), {*type, *value});
    }
    for (auto it = m_changes.begin(); it != m_changes.end(); ++it) {
        if (it.value())
            m_entries.insert(it.key(), *it.value());
        else
            m_entries.remove(it.key());
    }
}

std::optional<QVariant> UserDefaults::valueOfType(const QString& key, Type type) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd() || it->type != type)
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
    if (!v || v->typeId() == QMetaType::ULongLong)
        return std::nullopt;
    return v->toLongLong();
}
std::optional<quint64> UserDefaults::unsignedIntegerForKey(const QString& key) const
{
    const auto v = valueOfType(key, Type::Integer);
    if (!v)
        return std::nullopt;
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

void UserDefaults::setBool(const QString& key, bool value) { set(key, Type::Bool, value); }
void UserDefaults::setInteger(const QString& key, qint64 value) { set(key, Type::Integer, value); }
// Kept signed where it fits, so that one value has one form in memory and in the file.
void UserDefaults::setUnsignedInteger(const QString& key, quint64 value)
{
    if (value <= quint64(std::numeric_limits<qint64>::max()))
        set(key, Type::Integer, QVariant(qint64(value)));
    else
        set(key, Type::Integer, QVariant(value));
}
void UserDefaults::setDouble(const QString& key, double value) { set(key, Type::Double, value); }
void UserDefaults::setString(const QString& key, const QString& value) { set(key, Type::String, value); }
void UserDefaults::setStringList(const QString& key, const QStringList& value)
{
    set(key, Type::StringList, value);
}
void UserDefaults::setDate(const QString& key, const QDateTime& value) { set(key, Type::Date, value); }
void UserDefaults::setBytes(const QString& key, const QByteArray& value) { set(key, Type::Bytes, value); }
void UserDefaults::setDictionary(const QString& key, const QVariantMap& value)
{
    set(key, Type::Dictionary, value);
}

void UserDefaults::set(const QString& key, Type type, QVariant value)
{
    std::lock_guard lock(m_mutex);
    const Entry entry{type, std::move(value)};
    m_entries.insert(key, entry);
    m_changes.insert(key, entry);
    save();
}

bool UserDefaults::contains(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return m_entries.contains(key);
}

std::optional<UserDefaults::Type> UserDefaults::typeForKey(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd())
        return std::nullopt;
    return it->type;
}

void UserDefaults::removeObjectForKey(const QString& key)
{
    std::lock_guard lock(m_mutex);
    if (m_entries.remove(key)) {
        m_changes.insert(key, std::nullopt);
        save();
    }
}

QStringList UserDefaults::keys() const
{
    std::lock_guard lock(m_mutex);
    return m_entries.keys();
}

void UserDefaults::setCommitGateForTesting(std::function<bool()> gate) { commitGate() = std::move(gate); }

bool UserDefaults::save()
{
    if (m_changes.isEmpty())
        return true;
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    FileLock fileLock(lockPath(m_filePath));
    if (!fileLock.isLocked()) {
        qCWarning(lcDefaults).noquote() << "The settings file" << m_filePath
                                        << "is not written: no lock:" << fileLock.error();
        return false;
    }
    // Never write over a file that could not be read: it may hold what this process lacks.
    const StoredFile stored = readStoredFile(m_filePath);
    if (stored.state == StoredFile::State::Unreadable) {
        qCWarning(lcDefaults).noquote() << "The settings file" << m_filePath
                                        << "cannot be read, so it is not written:" << stored.problem;
        return false;
    }
    if (stored.state == StoredFile::State::Damaged && !keepDamagedFile(m_filePath, stored.problem))
        return false;
    // Entries this store never touched stay as they are, even those it cannot read.
    QJsonObject root = stored.root;
    for (auto it = m_changes.begin(); it != m_changes.end(); ++it) {
        if (const std::optional<Entry>& entry = it.value())
            root.insert(it.key(), QJsonObject{{"t", QLatin1String(typeName(entry->type))},
                                              {"v", encode(entry->type, entry->value)}});
        else
            root.remove(it.key());
    }
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (commitGate() && !commitGate()()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    m_changes.clear();
    loadEntries(root);
    return true;
}

} // namespace platform
