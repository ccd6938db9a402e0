/*
 * Picks the sender for one event and moves into it the shared data source, the sessions manager
 * and the single transport part its service needs.
 */
#include "analytics/AnalyticsSenderFactory.h"

#include "analytics/EventsClientAnalyticsManager.h"
#include "analytics/NullAnalyticsSender.h"
#include "analytics/VLGoogleAnalyticsSender.h"

std::unique_ptr<AnalyticsSenderManager> AnalyticsSenderFactory::makeSender(AnalyticsServiceType type,
    std::shared_ptr<VLAnalyticsDataSource> dataSource,
    std::shared_ptr<AnalyticsSessionsManager> sessionManager, const AnalyticsTransport& transport)
{
    switch (type) {
    case AnalyticsServiceType::webAnalytics:
        // Without a getter the break leads to the null sender at the end, so the caller can call
        // send on the result without testing it for null.
        if (!transport.webGetter)
            break;
        return std::make_unique<VLGoogleAnalyticsSender>(
            std::move(dataSource), std::move(sessionManager), transport.webGetter, transport.collectBase);
    case AnalyticsServiceType::eventsClient:
        if (!transport.eventsClient)
            break;
        return std::make_unique<EventsClientAnalyticsManager>(
            std::move(dataSource), std::move(sessionManager), transport.eventsClient);
    }
    return std::make_unique<NullAnalyticsSender>();
}
