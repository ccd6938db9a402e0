/*
 * Builds the analytics objects and ties the manager and the sessions manager to each other in two
 * steps, since each needs the other.
 */
#include "analytics/VLAnalyticsCenter.h"

VLAnalyticsCenter::VLAnalyticsCenter(
    std::shared_ptr<VLAnalyticsDataSource> dataSource, Scheduler& scheduler, AnalyticsTransport transport)
    : m_manager(std::make_shared<VLAnalyticsManager>(dataSource, std::move(transport)))
    , m_dataSource(std::move(dataSource))
{
    m_sessionsManager = std::make_shared<AnalyticsSessionsManager>(
        m_dataSource, m_manager, m_dataSource->sharedDefaults(), scheduler);
    // Until this is set, notifyOfEvent finds no sessions manager and drops its events.
    m_manager->setSessionManager(m_sessionsManager);
}
