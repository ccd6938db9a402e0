#pragma once

#include "platform/UserDefaults.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

// One setting read once from the user defaults and kept in memory; saves write through.
// A stored value of another kind than the getter expects reads as the default, so a
// corrupt entry never reaches the caller.
class CachedDefaultsValue {
public:
    // No holder without a key.
    static std::unique_ptr<CachedDefaultsValue> create(const QString& key,
        std::optional<QVariant> defaultValue,
        platform::UserDefaults& defaults = platform::UserDefaults::standard());

    const QString& key() const { return m_key; }

    // Writes the cached value (or removes the key when there is none) and the defaults' file.
    void saveValue();

    quint64 getUnsignedLongLongValue() const;
    void saveUnsignedLongLongValue(quint64 value);
    bool getBoolValue() const;
    void saveBoolValue(bool value);
    // Arrays are lists of texts, the only kind of array the defaults keep.
    std::optional<QStringList> getArrayValue() const;
    void saveArrayValue(std::optional<QStringList> value);
    std::optional<QVariantMap> getDictionaryValue() const;
    void saveDictionaryValue(std::optional<QVariantMap> value);

    // The object stored under `key` whatever its kind, or none.
    static std::optional<QVariant> objectForKey(const platform::UserDefaults& defaults, const QString& key);
    static void setObject(platform::UserDefaults& defaults, const QString& key, const QVariant& value);
    static bool isNumber(const std::optional<QVariant>& value);
    // The number as an unsigned 64-bit value; none when it is no number or out of that range
    // (negative, too large, not finite), so that the caller's default applies.
    static std::optional<quint64> unsignedValue(const std::optional<QVariant>& value);

private:
    CachedDefaultsValue(QString key, std::optional<QVariant> defaultValue, platform::UserDefaults& defaults);
    template <typename Test> std::optional<QVariant> usable(Test isExpected) const;

    QString m_key;
    std::optional<QVariant> m_value;
    std::optional<QVariant> m_defaultValue;
    platform::UserDefaults& m_defaults;
};
