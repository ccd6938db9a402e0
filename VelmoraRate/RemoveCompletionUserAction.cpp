/*
 * Converts one removal record to JSON and back for the log file, and to a variant map for the show
 * rule. Both forms use the same five keys, so a new field has to be added in all three methods.
 */
#include "VelmoraRate/RemoveCompletionUserAction.h"

#include "VelmoraRate/RateJson.h"

QJsonObject RemoveCompletionUserAction::toJson() const
{
    return { { QStringLiteral("success"), success }, { QStringLiteral("containsPL"), containsPL },
        { QStringLiteral("containsRegularFiles"), containsRegularFiles },
        { QStringLiteral("timeStamp"), timeStamp }, { QStringLiteral("version"), version } };
}

// Reads all or nothing: a record lacking just "version" gives nullopt instead of a default, and
// the collection reading it then rejects its whole list. The values are in the struct's
// declaration order, which the aggregate initialisation below depends on.
std::optional<RemoveCompletionUserAction> RemoveCompletionUserAction::fromJson(const QJsonObject& object)
{
    const std::optional<bool> succeeded = RateJson::boolean(object, QStringLiteral("success"));
    const std::optional<bool> pl = RateJson::boolean(object, QStringLiteral("containsPL"));
    const std::optional<bool> regular = RateJson::boolean(object, QStringLiteral("containsRegularFiles"));
    const std::optional<double> time = RateJson::number(object, QStringLiteral("timeStamp"));
    const std::optional<QString> build = RateJson::text(object, QStringLiteral("version"));
    if (!succeeded || !pl || !regular || !time || !build)
        return std::nullopt;
    return RemoveCompletionUserAction { *succeeded, *pl, *regular, *time, *build };
}

QVariantMap RemoveCompletionUserAction::toDictionary() const
{
    return { { QStringLiteral("success"), success }, { QStringLiteral("containsPL"), containsPL },
        { QStringLiteral("containsRegularFiles"), containsRegularFiles },
        { QStringLiteral("timeStamp"), timeStamp }, { QStringLiteral("version"), version } };
}
