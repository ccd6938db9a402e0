/*
 * A chain of refusals shared by the senders; an event passes only when none of them applies.
 */
#include "analytics/AnalyticsSendingGate.h"

#include "analytics/VLAnalyticsDataSource.h"

bool AnalyticsSendingGate::allows(const VLAnalyticsEvent* event, const VLAnalyticsDataSource* dataSource,
    const AnalyticsSessionsManager* sessionManager)
{
    // Tested first because the lines below dereference both pointers.
    if (!event || !dataSource)
        return false;
    if (!dataSource->defaults().sendAnonymousData() && !event->forceSend)
        return false;
    if (!dataSource->sendEvents())
        return false;
    return sessionManager != nullptr;
}
