#pragma once

#include <QString>
#include <QVariantMap>

class JSHandler;
class RateDataDecompressor;
class TimeSource;
class UserActionsAnalyticsManager;

// Whether the rate pages are offered after a removal: the downloaded rule file decoded, the
// four logs gathered into one object, and the rule asked with it and the current time. Runs
// off the main thread; any failure on the way means "do not show".
class RateShowRule {
public:
    // "remove", "launch", "recovery" and "rate", each read on its log's queue, in parallel,
    // so every event logged before the call is in.
    static QVariantMap collectLogs(UserActionsAnalyticsManager& logs);

    static bool evaluate(const QString& scriptPath, const RateDataDecompressor& decompressor,
        UserActionsAnalyticsManager& logs, const JSHandler& handler, const TimeSource& clock);
};
