#pragma once

#include "analytics/AnalyticsEventsClient.h"

#include <QString>
#include <QUrl>

#include <functional>

// What the senders hand their events to: a web getter for the collect query, the events
// client's shared instance (made on first use) and the collect address. A part left empty
// makes its sender a null sender; a build that does not send leaves them all empty.
struct AnalyticsTransport {
    std::function<void(const QUrl&)> webGetter;
    std::function<AnalyticsEventsClient*()> eventsClient;
    // "https://" and the collect host; empty when the host setting is empty.
    QString collectBase;

    // The build's transport: empty unless the build sends analytics.
    static AnalyticsTransport standard();
};
