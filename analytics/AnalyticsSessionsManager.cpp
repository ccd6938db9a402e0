/*
 * Updates the launch times and the launch count in the defaults, and schedules the run's launch
 * event. The first way of starting to be reported wins, since m_notifiedOnLaunch turns away later
 * ones.
 */
#include "analytics/AnalyticsSessionsManager.h"

#include "analytics/VLAnalyticsDataSource.h"
#include "analytics/VLAnalyticsManager.h"
#include "foundation/Scheduler.h"

// m_isFirstLaunch is declared before m_defaults, so it reads the parameter before the move empties
// it.
AnalyticsSessionsManager::AnalyticsSessionsManager(std::weak_ptr<VLAnalyticsDataSource> dataSource,
    std::weak_ptr<VLAnalyticsManager> analyticsManager, std::shared_ptr<AnalyticsDefaults> defaults,
    Scheduler& scheduler)
    : m_isFirstLaunch(!defaults->hasNumberOfLaunches())
    , m_dataSource(std::move(dataSource))
    , m_analyticsManager(std::move(analyticsManager))
    , m_defaults(std::move(defaults))
    , m_scheduler(scheduler)
{
}

void AnalyticsSessionsManager::recordLaunch(LaunchOption option, int service)
{
    if (m_notifiedOnLaunch)
        return;
    if (std::shared_ptr<VLAnalyticsDataSource> dataSource = m_dataSource.lock())
        dataSource->setLaunchOption(option);
    m_notifiedOnLaunch = true;
    m_scheduler.after(launchEventDelayMilliseconds, [manager = m_analyticsManager, option, service] {
        if (std::shared_ptr<VLAnalyticsManager> strong = manager.lock())
            strong->sendLaunch(option, std::nullopt, service);
    });
}

void AnalyticsSessionsManager::onApplicationLaunched(bool openedFromNotification, int service)
{
    // The stored launch time must move to the previous slot before it is overwritten, or the
    // earlier start would be lost.
    if (const std::optional<double> current = m_defaults->currentLaunchTimeStamp())
        m_defaults->setPreviousLaunchTimeStamp(*current);
    m_defaults->setCurrentLaunchTimeStamp(m_defaults->now());
    m_defaults->firstLaunchTimeStamp();
    m_defaults->setGaNumberOfLaunches(m_defaults->gaNumberOfLaunches() + 1);
    if (openedFromNotification)
        recordLaunch(LaunchOption::notify, service);
    // If another way of starting was recorded meanwhile, this call does nothing. Otherwise an
    // ordinary start is reported after two delays, about 2000 ms in all. The weak pointer keeps a
    // pending timer from prolonging the manager's life.
    m_scheduler.after(launchEventDelayMilliseconds, [self = weak_from_this(), service] {
        if (std::shared_ptr<AnalyticsSessionsManager> strong = self.lock())
            strong->recordLaunch(LaunchOption::open, service);
    });
}
