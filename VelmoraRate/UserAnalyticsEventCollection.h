/*
 * Bounded event log with a lifetime count, generic over a record type that supplies toJson,
 * toDictionary and a static fromJson. Adding a record updates the first record, the list and the
 * count together. The JSON form restores the log later, while the dictionary form is for reading
 * and names the list "actions" instead of "lastActions". There is no locking, so callers must
 * serialise access.
 */
#pragma once

#include "VelmoraRate/RateJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariantList>
#include <QVariantMap>

#include <deque>
#include <optional>

// A log that keeps its first record, how many were ever added and the newest `limit`
// records, oldest first. A file decides its own limit; one below 1 does not read.
template <typename Record> class UserAnalyticsEventCollection {
public:
    static constexpr qint64 defaultLimit = 100;

    explicit UserAnalyticsEventCollection(qint64 limit = defaultLimit)
        : m_limit(limit)
    {
    }

    // With limit 100 and 120 records read from a file, 21 are dropped and the new one makes 100
    // again. The emptiness test ends the loop for a limit of 0 or less, where the list then holds
    // just the new record.
    void add(const Record& record)
    {
        if (!m_first)
            m_first = record;
        // A file may hold more records than its limit: the oldest go until one place is free.
        while (!m_lastActions.empty() && qint64(m_lastActions.size()) >= m_limit)
            m_lastActions.pop_front();
        m_lastActions.push_back(record);
        ++m_count;
    }

    qint64 limit() const { return m_limit; }
    qint64 count() const { return m_count; }
    const std::optional<Record>& first() const { return m_first; }
    // Refers to the live list, so a later add changes what the caller sees.
    const std::deque<Record>& lastActions() const { return m_lastActions; }

    QJsonObject toJson() const
    {
        QJsonArray actions;
        for (const Record& record : m_lastActions)
            actions.append(record.toJson());
        QJsonObject object { { QStringLiteral("lastActions"), actions }, { QStringLiteral("count"), m_count },
            { QStringLiteral("limit"), m_limit } };
        if (m_first)
            object.insert(QStringLiteral("first"), m_first->toJson());
        return object;
    }

    // Restores the stored count and limit as they are, without comparing them with the list's
    // length. One unreadable record rejects the whole log instead of being skipped.
    static std::optional<UserAnalyticsEventCollection> fromJson(const QJsonObject& object)
    {
        const std::optional<qint64> count = RateJson::integer(object, QStringLiteral("count"));
        const std::optional<qint64> limit = RateJson::integer(object, QStringLiteral("limit"));
        const QJsonValue actions = object.value(QStringLiteral("lastActions"));
        if (!count || !limit || *limit < 1 || !actions.isArray())
            return std::nullopt;
        UserAnalyticsEventCollection collection(*limit);
        collection.m_count = *count;
        for (const QJsonValue& value : actions.toArray()) {
            std::optional<Record> record
                = value.isObject() ? Record::fromJson(value.toObject()) : std::nullopt;
            if (!record)
                return std::nullopt;
            collection.m_lastActions.push_back(std::move(*record));
        }
        const QJsonValue first = object.value(QStringLiteral("first"));
        // An absent or null first record is accepted, as an empty log writes none; one that is
        // present but unreadable rejects the log.
        if (!first.isUndefined() && !first.isNull()) {
            collection.m_first = first.isObject() ? Record::fromJson(first.toObject()) : std::nullopt;
            if (!collection.m_first)
                return std::nullopt;
        }
        return collection;
    }

    // The form handed to the show rule: "actions", "count", "first" (when there is one), "limit".
    QVariantMap toDictionary() const
    {
        QVariantList actions;
        actions.reserve(qsizetype(m_lastActions.size()));
        for (const Record& record : m_lastActions)
            actions.append(record.toDictionary());
        QVariantMap dictionary { { QStringLiteral("actions"), actions }, { QStringLiteral("count"), m_count },
            { QStringLiteral("limit"), m_limit } };
        if (m_first)
            dictionary.insert(QStringLiteral("first"), m_first->toDictionary());
        return dictionary;
    }

private:
    qint64 m_limit;
    std::deque<Record> m_lastActions;
    std::optional<Record> m_first;
    // Total ever added; dropping old records does not lower it, so it can exceed the list's size.
    qint64 m_count = 0;
};
