#pragma once

#include "analytics/AnalyticsEventsClient.h"
#include "analytics/AnalyticsSenderManager.h"

#include <QMap>

#include <functional>
#include <memory>

class AnalyticsSessionsManager;
class VLAnalyticsDataSource;

// Logs an event with the installation's properties on the events client. The client is
// reached, and set up with the data source's key, only for an event that passed the test.
class EventsClientAnalyticsManager : public AnalyticsSenderManager {
public:
    using ClientGetter = std::function<AnalyticsEventsClient*()>;

    EventsClientAnalyticsManager(std::shared_ptr<VLAnalyticsDataSource> dataSource,
        std::shared_ptr<AnalyticsSessionsManager> sessionManager, ClientGetter client);

    void send(const VLAnalyticsEvent& event) override;

    // The properties an event is logged with.
    QMap<QString, QString> payload(const VLAnalyticsEvent& event) const;

private:
    std::shared_ptr<VLAnalyticsDataSource> m_dataSource;
    std::shared_ptr<AnalyticsSessionsManager> m_sessionManager;
    ClientGetter m_client;
};
