#pragma once

#include "analytics/AnalyticsSenderManager.h"
#include "analytics/AnalyticsServiceType.h"
#include "analytics/AnalyticsTransport.h"

#include <memory>

class AnalyticsSessionsManager;
class VLAnalyticsDataSource;

// Makes the sender of one event for a service; a service without transport gets a null sender.
class AnalyticsSenderFactory {
public:
    static std::unique_ptr<AnalyticsSenderManager> makeSender(AnalyticsServiceType type,
        std::shared_ptr<VLAnalyticsDataSource> dataSource,
        std::shared_ptr<AnalyticsSessionsManager> sessionManager, const AnalyticsTransport& transport);
};
