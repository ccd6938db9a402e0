#pragma once

#include "analytics/AnalyticsTransport.h"
#include "analytics/LaunchOption.h"
#include "analytics/VLAnalyticsEventData.h"

#include <memory>
#include <optional>

class AnalyticsSessionsManager;
class VLAnalyticsDataSource;

// Turns event data into an event and hands it to a sender made for the chosen service.
class VLAnalyticsManager {
public:
    VLAnalyticsManager(std::weak_ptr<VLAnalyticsDataSource> dataSource, AnalyticsTransport transport);

    void setSessionManager(std::weak_ptr<AnalyticsSessionsManager> sessionManager)
    {
        m_sessionManager = std::move(sessionManager);
    }

    // `service` is the raw value of a service type; another value sends nothing.
    void notifyOfEvent(const VLAnalyticsEventData& data, int service);
    void notifyOfEvent(
        std::optional<QString> action, QString category, std::optional<QString> label, int service);
    // A "Launch" event with the way of starting as its action and the label or "NA".
    void sendLaunch(LaunchOption option, std::optional<QString> label, int service);

private:
    std::weak_ptr<VLAnalyticsDataSource> m_dataSource;
    std::weak_ptr<AnalyticsSessionsManager> m_sessionManager;
    AnalyticsTransport m_transport;
};
