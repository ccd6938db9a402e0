/*
 * Keeps one setting in memory: the constructor reads it from the user defaults, getters answer
 * from the cached copy, and savers change the copy and write it out through saveValue. The cached
 * value may be of a kind a getter does not expect; usable then falls back to the default value,
 * and after that the getter returns its own empty answer. The static helpers translate between
 * QVariant and the typed calls of the defaults and keep no state.
 */
#include "Space_Atlas/settings/CachedDefaultsValue.h"

#include <cmath>

using platform::UserDefaults;

namespace {

bool isOfType(const std::optional<QVariant>& value, QMetaType::Type type)
{
    return value && value->typeId() == type;
}

} // namespace

std::unique_ptr<CachedDefaultsValue> CachedDefaultsValue::create(
    const QString& key, std::optional<QVariant> defaultValue, UserDefaults& defaults)
{
    // Callers must check for null, which is what an empty key gives.
    if (key.isEmpty())
        return nullptr;
    return std::unique_ptr<CachedDefaultsValue>(
        new CachedDefaultsValue(key, std::move(defaultValue), defaults));
}

CachedDefaultsValue::CachedDefaultsValue(
    QString key, std::optional<QVariant> defaultValue, UserDefaults& defaults)
    : m_key(std::move(key))
    , m_defaultValue(std::move(defaultValue))
    , m_defaults(defaults)
{
    // The stored value is taken whatever its kind, and the default replaces it only when nothing
    // could be read. The defaults object is held by reference and must outlive this one.
    m_value = objectForKey(m_defaults, m_key);
    if (!m_value)
        m_value = m_defaultValue;
}

// The stored type picks the typed reader. If that reader has no answer, the result is none, just
// as for a missing key.
std::optional<QVariant> CachedDefaultsValue::objectForKey(const UserDefaults& defaults, const QString& key)
{
    const auto type = defaults.typeForKey(key);
    if (!type)
        return std::nullopt;
    switch (*type) {
    case UserDefaults::Type::Bool:
        if (auto v = defaults.boolForKey(key))
            return QVariant(*v);
        break;
    case UserDefaults::Type::Integer:
        if (auto v = defaults.integerForKey(key))
            return QVariant(*v);
        // Tried only when the signed reader gives nothing, so a number that fits both kinds comes
        // back signed.
        if (auto v = defaults.unsignedIntegerForKey(key))
            return QVariant(*v);
        break;
    case UserDefaults::Type::Double:
        if (auto v = defaults.doubleForKey(key))
            return QVariant(*v);
        break;
    case UserDefaults::Type::String:
        if (auto v = defaults.stringForKey(key))
            return QVariant(*v);
        break;
    case UserDefaults::Type::StringList:
        if (auto v = defaults.stringListForKey(key))
            return QVariant(*v);
        break;
    case UserDefaults::Type::Date:
        if (auto v = defaults.dateForKey(key))
            return QVariant(*v);
        break;
    case UserDefaults::Type::Bytes:
        if (auto v = defaults.bytesForKey(key))
            return QVariant(*v);
        break;
    case UserDefaults::Type::Dictionary:
        if (auto v = defaults.dictionaryForKey(key))
            return QVariant(*v);
        break;
    }
    return std::nullopt;
}

// Narrow kinds are widened before storing, an int to 64 bits and a float to a double, so a value
// read back can have another type than the one saved.
void CachedDefaultsValue::setObject(UserDefaults& defaults, const QString& key, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        defaults.setBool(key, value.toBool());
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        defaults.setInteger(key, value.toLongLong());
        break;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        defaults.setUnsignedInteger(key, value.toULongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        defaults.setDouble(key, value.toDouble());
        break;
    case QMetaType::QStringList:
        defaults.setStringList(key, value.toStringList());
        break;
    case QMetaType::QDateTime:
        defaults.setDate(key, value.toDateTime());
        break;
    case QMetaType::QByteArray:
        defaults.setBytes(key, value.toByteArray());
        break;
    case QMetaType::QVariantMap:
        defaults.setDictionary(key, value.toMap());
        break;
    default:
        // Takes texts and all kinds not listed above. A value that QVariant cannot turn into text
        // is stored as an empty string.
        defaults.setString(key, value.toString());
        break;
    }
}

// A bool counts as a number, but a text such as "1" does not.
bool CachedDefaultsValue::isNumber(const std::optional<QVariant>& value)
{
    if (!value)
        return false;
    switch (value->typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

std::optional<quint64> CachedDefaultsValue::unsignedValue(const std::optional<QVariant>& value)
{
    if (!value)
        return std::nullopt;
    switch (value->typeId()) {
    case QMetaType::Bool:
        return value->toBool() ? 1u : 0u;
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const qint64 number = value->toLongLong();
        // A plain cast would turn -1 into the largest 64-bit value, so negative numbers give none.
        if (number < 0)
            return std::nullopt;
        return quint64(number);
    }
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value->toULongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        // Converting a double outside the target's range is undefined: test first. 2^64 is
        // exact as a double; everything below it truncates into range.
        const double number = value->toDouble();
        if (!std::isfinite(number) || number < 0.0 || number >= 18446744073709551616.0)
            return std::nullopt;
        // The fraction is cut off, not rounded: 3.9 gives 3. A value of -0.5 never gets here, as
        // it is already below zero.
        return quint64(number);
    }
    default:
        return std::nullopt;
    }
}

// Tries the cached value first, then the default, with the same test. With a stored text and a
// default of 5, the unsigned getter yields 5.
template <typename Test> std::optional<QVariant> CachedDefaultsValue::usable(Test isExpected) const
{
    if (isExpected(m_value))
        return m_value;
    if (isExpected(m_defaultValue))
        return m_defaultValue;
    return std::nullopt;
}

// Having no value removes the key, so the next holder created for it starts from its default. Each
// save also synchronizes, so savers called in a row write each time.
void CachedDefaultsValue::saveValue()
{
    if (m_value)
        setObject(m_defaults, m_key, *m_value);
    else
        m_defaults.removeObjectForKey(m_key);
    m_defaults.synchronize();
}

quint64 CachedDefaultsValue::getUnsignedLongLongValue() const
{
    // The test is the conversion itself, not isNumber: a cached -1 is a number but has no unsigned
    // form, so the default is tried. If that fails too, the result is 0.
    return unsignedValue(usable([](const std::optional<QVariant>& v) {
        return unsignedValue(v).has_value();
    })).value_or(0);
}

void CachedDefaultsValue::saveUnsignedLongLongValue(quint64 value)
{
    m_value = QVariant(value);
    saveValue();
}

bool CachedDefaultsValue::getBoolValue() const
{
    // Any number other than zero reads as true. If neither the cached value nor the default is a
    // number, the answer is false.
    const auto value = usable(isNumber);
    return value && value->toBool();
}

void CachedDefaultsValue::saveBoolValue(bool value)
{
    m_value = QVariant(value);
    saveValue();
}

std::optional<QStringList> CachedDefaultsValue::getArrayValue() const
{
    // An empty list is a valid value and is returned as such; only another kind or no value leads
    // to the default.
    const auto value
        = usable([](const std::optional<QVariant>& v) { return isOfType(v, QMetaType::QStringList); });
    if (!value)
        return std::nullopt;
    return value->toStringList();
}

void CachedDefaultsValue::saveArrayValue(std::optional<QStringList> value)
{
    // Saving none clears the cached value, so the getter afterwards returns the default list, if
    // there is one, rather than none.
    m_value = value ? std::optional<QVariant>(QVariant(*value)) : std::nullopt;
    saveValue();
}

std::optional<QVariantMap> CachedDefaultsValue::getDictionaryValue() const
{
    const auto value
        = usable([](const std::optional<QVariant>& v) { return isOfType(v, QMetaType::QVariantMap); });
    if (!value)
        return std::nullopt;
    return value->toMap();
}

void CachedDefaultsValue::saveDictionaryValue(std::optional<QVariantMap> value)
{
    // As with arrays, saving none removes the stored entry and brings the default dictionary back,
    // while an empty dictionary is stored and hides the default.
    m_value = value ? std::optional<QVariant>(QVariant(*value)) : std::nullopt;
    saveValue();
}
