#pragma once

#include "analytics/VLAnalyticsEvent.h"

class AnalyticsSessionsManager;
class VLAnalyticsDataSource;

// The test both senders make before anything leaves the machine: the user's consent or the
// event's force flag, the build's sending switch, and a sessions manager to read counts from.
class AnalyticsSendingGate {
public:
    static bool allows(const VLAnalyticsEvent* event, const VLAnalyticsDataSource* dataSource,
        const AnalyticsSessionsManager* sessionManager);
};
