#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QStringEncoder>

#include <concepts>
#include <optional>

// A value type that turns into JSON and back: `toJson()` and a static `fromJson()` that
// answers nothing for JSON that does not describe a value of the type.
template <typename T>
concept JSONObject = requires(const T& value, const QJsonValue& json)
{
    {
        value.toJson()
        } -> std::convertible_to<QJsonValue>;
    {
        T::fromJson(json)
        } -> std::same_as<std::optional<T>>;
};

namespace JSONText {

namespace detail {
// QJsonDocument only holds arrays and objects; a one-element array carries any value.
inline std::optional<QJsonValue> parseValue(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + data + ']', &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}
} // namespace detail

// Compact JSON text of the value, or nothing when it has no JSON form.
template <JSONObject T> std::optional<QString> jsonString(const T& value)
{
    const QJsonValue json = value.toJson();
    if (json.isUndefined())
        return std::nullopt;
    const QByteArray wrapped = QJsonDocument(QJsonArray { json }).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

template <JSONObject T> std::optional<T> fromJSONData(const QByteArray& data)
{
    const std::optional<QJsonValue> json = detail::parseValue(data);
    if (!json)
        return std::nullopt;
    return T::fromJson(*json);
}

// Nothing also when the text holds a lone surrogate, which UTF-8 cannot carry.
template <JSONObject T> std::optional<T> fromJSONString(const QString& text)
{
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QByteArray data = encoder(text);
    if (encoder.hasError())
        return std::nullopt;
    return fromJSONData<T>(data);
}

} // namespace JSONText
