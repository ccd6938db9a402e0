/*
 * Fills the transport with callables that make their targets only when first called, so building
 * it starts no network object and no store.
 */
#include "analytics/AnalyticsTransport.h"

#include "analytics/AnalyticsWebGetter.h"
#include "analytics/StoredEventsClient.h"

AnalyticsTransport AnalyticsTransport::standard()
{
    AnalyticsTransport transport;
#if SPACE_ATLAS_ANALYTICS_SENDING
    const QString host = QStringLiteral(SPACE_ATLAS_ANALYTICS_COLLECT_HOST);
    if (!host.isEmpty())
        transport.collectBase = QStringLiteral("https://") + host;
    transport.webGetter = [](const QUrl& url) {
        static AnalyticsWebGetter* getter = new AnalyticsWebGetter(); // lives until the program ends
        getter->get(url);
    };
    transport.eventsClient = [] { return &StoredEventsClient::shared(); };
#endif
    return transport;
}
