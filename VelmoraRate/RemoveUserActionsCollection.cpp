/*
 * Extends the plain event log with running statistics on removals. Each added record goes into the
 * base list and updates the counters in the same call, so the two stay in step. The counters cover
 * every record ever added, not just those still listed: after 150 successes with a limit of 100,
 * the list holds 100 and the success count is 150. They therefore cannot be rebuilt from the list
 * and are saved beside it.
 */
#include "VelmoraRate/RemoveUserActionsCollection.h"

// Hides the base method rather than overriding it, so a call through a base reference would skip
// the counters.
void RemoveUserActionsCollection::add(const RemoveCompletionUserAction& record)
{
    Base::add(record);
    if (record.success) {
        ++m_successCount;
        // Counts successes after the latest failure: fail, success, success gives 2. It stays
        // empty until a first failure, which sets it to 0.
        if (m_timesSinceLastFail)
            ++*m_timesSinceLastFail;
    } else {
        m_timesSinceLastFail = 0;
        m_lastFailTimeStamp = record.timeStamp;
    }
    if (record.containsPL) {
        ++m_containsPL;
        m_timesSinceLastPLRemoval = 0;
        m_lastPLRemovalTimeStamp = record.timeStamp;
    } else if (m_timesSinceLastPLRemoval) {
        // Counts later removals without PL, whether they succeeded or failed; before the first PL
        // removal there is nothing to count from.
        ++*m_timesSinceLastPLRemoval;
    }
    if (record.containsRegularFiles)
        ++m_containsRegularFiles;
}

QJsonObject RemoveUserActionsCollection::toJson() const
{
    return { { QStringLiteral("successCount"), m_successCount },
        { QStringLiteral("containsPL"), m_containsPL },
        { QStringLiteral("containsRegularFiles"), m_containsRegularFiles },
        { QStringLiteral("lastFailTimeStamp"), RateJson::nullable(m_lastFailTimeStamp) },
        { QStringLiteral("timesSinceLastFail"), RateJson::nullable(m_timesSinceLastFail) },
        { QStringLiteral("lastPLRemovalTimeStamp"), RateJson::nullable(m_lastPLRemovalTimeStamp) },
        { QStringLiteral("timesSinceLastPLRemoval"), RateJson::nullable(m_timesSinceLastPLRemoval) },
        { QStringLiteral("super"), Base::toJson() } };
}

// The base and the three plain counters are required.
std::optional<RemoveUserActionsCollection> RemoveUserActionsCollection::fromJson(const QJsonObject& object)
{
    const QJsonValue super = object.value(QStringLiteral("super"));
    std::optional<Base> base = super.isObject() ? Base::fromJson(super.toObject()) : std::nullopt;
    const std::optional<qint64> successes = RateJson::integer(object, QStringLiteral("successCount"));
    const std::optional<qint64> pl = RateJson::integer(object, QStringLiteral("containsPL"));
    const std::optional<qint64> regular = RateJson::integer(object, QStringLiteral("containsRegularFiles"));
    if (!base || !successes || !pl || !regular)
        return std::nullopt;
    RemoveUserActionsCollection collection(std::move(*base));
    collection.m_successCount = *successes;
    collection.m_containsPL = *pl;
    collection.m_containsRegularFiles = *regular;
    // The four optional values may be absent: one that does not read stays empty and does not
    // reject the log, since a log without a failure or PL removal has none.
    collection.m_lastFailTimeStamp = RateJson::number(object, QStringLiteral("lastFailTimeStamp"));
    collection.m_timesSinceLastFail = RateJson::integer(object, QStringLiteral("timesSinceLastFail"));
    collection.m_lastPLRemovalTimeStamp = RateJson::number(object, QStringLiteral("lastPLRemovalTimeStamp"));
    collection.m_timesSinceLastPLRemoval
        = RateJson::integer(object, QStringLiteral("timesSinceLastPLRemoval"));
    return collection;
}

QVariantMap RemoveUserActionsCollection::toDictionary() const
{
    // The counters join the base's keys on one level here, whereas the JSON form nests the base
    // under "super".
    QVariantMap dictionary = Base::toDictionary();
    dictionary.insert(QStringLiteral("successCount"), m_successCount);
    dictionary.insert(QStringLiteral("containsPL"), m_containsPL);
    dictionary.insert(QStringLiteral("containsRegularFiles"), m_containsRegularFiles);
    if (m_lastFailTimeStamp)
        dictionary.insert(QStringLiteral("lastFailTimeStamp"), *m_lastFailTimeStamp);
    if (m_timesSinceLastFail)
        dictionary.insert(QStringLiteral("timesSinceLastFail"), *m_timesSinceLastFail);
    if (m_lastPLRemovalTimeStamp)
        dictionary.insert(QStringLiteral("lastPLRemovalTimeStamp"), *m_lastPLRemovalTimeStamp);
    if (m_timesSinceLastPLRemoval)
        dictionary.insert(QStringLiteral("timesSinceLastPLRemoval"), *m_timesSinceLastPLRemoval);
    return dictionary;
}
