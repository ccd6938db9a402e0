#pragma once

#include "analytics/AnalyticsSessionsManager.h"
#include "analytics/AnalyticsTransport.h"
#include "analytics/VLAnalyticsDataSource.h"
#include "analytics/VLAnalyticsManager.h"

#include <memory>

class Scheduler;

// The application's one entry to analytics: it owns the data source, the manager and the
// sessions manager, which refer to each other weakly.
class VLAnalyticsCenter {
public:
    VLAnalyticsCenter(std::shared_ptr<VLAnalyticsDataSource> dataSource, Scheduler& scheduler,
        AnalyticsTransport transport = AnalyticsTransport::standard());

    VLAnalyticsManager& vlAnalyticsManager() const { return *m_manager; }
    AnalyticsSessionsManager& analyticsSessionsManager() const { return *m_sessionsManager; }
    VLAnalyticsDataSource& vlAnalyticsDataSource() const { return *m_dataSource; }

    void onApplicationLaunched(bool openedFromNotification, int service)
    {
        m_sessionsManager->onApplicationLaunched(openedFromNotification, service);
    }

private:
    std::shared_ptr<VLAnalyticsManager> m_manager;
    std::shared_ptr<AnalyticsSessionsManager> m_sessionsManager;
    std::shared_ptr<VLAnalyticsDataSource> m_dataSource;
};
