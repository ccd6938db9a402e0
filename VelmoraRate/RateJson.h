#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <optional>

// Typed reads of the log files' JSON values; a missing key or another type gives none.
namespace RateJson {

inline std::optional<double> number(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

// A JSON number without a fraction that fits an Int.
inline std::optional<qint64> integer(const QJsonObject& object, const QString& key)
{
    const std::optional<double> value = number(object, key);
    if (!value || std::trunc(*value) != *value || std::fabs(*value) > 9.007199254740992e15)
        return std::nullopt;
    return qint64(*value);
}

inline std::optional<bool> boolean(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

inline std::optional<QString> text(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

template <typename T> QJsonValue nullable(const std::optional<T>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace RateJson
