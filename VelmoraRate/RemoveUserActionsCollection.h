#pragma once

#include "VelmoraRate/RemoveCompletionUserAction.h"
#include "VelmoraRate/UserAnalyticsEventCollection.h"

// The removal log: the collection of removals with counters of successes, PL removals and
// removals of ordinary files, and how long ago the last failure and the last PL removal were.
class RemoveUserActionsCollection : public UserAnalyticsEventCollection<RemoveCompletionUserAction> {
public:
    using Base = UserAnalyticsEventCollection<RemoveCompletionUserAction>;

    explicit RemoveUserActionsCollection(qint64 limit = defaultLimit)
        : Base(limit)
    {
    }

    void add(const RemoveCompletionUserAction& record);

    qint64 successCount() const { return m_successCount; }
    qint64 containsPLCount() const { return m_containsPL; }
    qint64 containsRegularFilesCount() const { return m_containsRegularFiles; }
    std::optional<double> lastFailTimeStamp() const { return m_lastFailTimeStamp; }
    std::optional<qint64> timesSinceLastFail() const { return m_timesSinceLastFail; }
    std::optional<double> lastPLRemovalTimeStamp() const { return m_lastPLRemovalTimeStamp; }
    std::optional<qint64> timesSinceLastPLRemoval() const { return m_timesSinceLastPLRemoval; }

    // The counters at the top level, the list, first record, count and limit under "super".
    QJsonObject toJson() const;
    static std::optional<RemoveUserActionsCollection> fromJson(const QJsonObject& object);
    // The collection's form plus the counters; the optional ones only when they have a value.
    QVariantMap toDictionary() const;

private:
    explicit RemoveUserActionsCollection(Base base)
        : Base(std::move(base))
    {
    }

    qint64 m_successCount = 0;
    qint64 m_containsPL = 0;
    qint64 m_containsRegularFiles = 0;
    std::optional<double> m_lastFailTimeStamp;
    std::optional<qint64> m_timesSinceLastFail;
    std::optional<double> m_lastPLRemovalTimeStamp;
    std::optional<qint64> m_timesSinceLastPLRemoval;
};
