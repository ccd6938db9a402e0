/*
 * Converts one event to and from its stored JSON form, and to a variant map with the same two
 * keys.
 */
#include "VelmoraRate/EmptyUserAction.h"

#include "VelmoraRate/RateJson.h"

QJsonObject EmptyUserAction::toJson() const
{
    return { { QStringLiteral("timeStamp"), timeStamp }, { QStringLiteral("version"), version } };
}

std::optional<EmptyUserAction> EmptyUserAction::fromJson(const QJsonObject& object)
{
    const std::optional<double> time = RateJson::number(object, QStringLiteral("timeStamp"));
    const std::optional<QString> build = RateJson::text(object, QStringLiteral("version"));
    // Both fields are required: a record with only a time gives none, not an event with an empty
    // version.
    if (!time || !build)
        return std::nullopt;
    return EmptyUserAction { *time, *build };
}

QVariantMap EmptyUserAction::toDictionary() const
{
    return { { QStringLiteral("timeStamp"), timeStamp }, { QStringLiteral("version"), version } };
}
