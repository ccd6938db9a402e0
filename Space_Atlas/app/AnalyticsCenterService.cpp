/*
 * Owns an analytics center and forwards launch reports to its sessions manager, so callers need
 * only the shared service interface.
 */
#include "Space_Atlas/app/AnalyticsCenterService.h"

#include "Space_Atlas/app/VLAnalyticsDataSourceConfigurator.h"
#include "analytics/VLAnalyticsCenter.h"
#include "foundation/Scheduler.h"

// The center must not be null, as later calls dereference it.
AnalyticsCenterService::AnalyticsCenterService(std::unique_ptr<VLAnalyticsCenter> center)
    : m_center(std::move(center))
{
}

// Defined here because unique_ptr needs the complete VLAnalyticsCenter to delete it, and the
// header only declares that class.
AnalyticsCenterService::~AnalyticsCenterService() = default;

std::shared_ptr<SharedServices::AnalyticsService> AnalyticsCenterService::make()
{
    return std::make_shared<AnalyticsCenterService>(std::make_unique<VLAnalyticsCenter>(
        VLAnalyticsDataSourceConfigurator::makeDataSource(), Scheduler::mainQueue()));
}

void AnalyticsCenterService::onLaunchedFromQBP2WithService(int service)
{
    m_center->analyticsSessionsManager().onLaunchedFromQBP2WithService(service);
}
