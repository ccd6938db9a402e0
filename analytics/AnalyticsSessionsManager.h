#pragma once

#include "analytics/AnalyticsDefaults.h"
#include "analytics/LaunchOption.h"

#include <memory>

class Scheduler;
class VLAnalyticsDataSource;
class VLAnalyticsManager;

// Counts launches in the user defaults and reports one "Launch" event per run, a second
// after it learns how the application was started.
class AnalyticsSessionsManager : public std::enable_shared_from_this<AnalyticsSessionsManager> {
public:
    static constexpr int launchEventDelayMilliseconds = 1000;

    AnalyticsSessionsManager(std::weak_ptr<VLAnalyticsDataSource> dataSource,
        std::weak_ptr<VLAnalyticsManager> analyticsManager, std::shared_ptr<AnalyticsDefaults> defaults,
        Scheduler& scheduler);

    bool isFirstLaunch() const { return m_isFirstLaunch; }
    bool notifiedOnLaunch() const { return m_notifiedOnLaunch; }

    qint64 numberOfLaunches() const { return m_defaults->gaNumberOfLaunches(); }
    qint64 daysOfUsage() { return m_defaults->daysOfUsage(); }
    qint64 daysFromPreviousStart() const { return m_defaults->daysFromPreviousStart(); }

    void onLaunchedFromQBP2WithService(int service) { recordLaunch(LaunchOption::qb, service); }
    void onLaunchFromLZWithService(int service) { recordLaunch(LaunchOption::lz, service); }
    void onLaunchedFromHelperWithService(int service) { recordLaunch(LaunchOption::helper, service); }
    // Counts a launch; the way of starting is `notify` when a notification opened the
    // application, else `open` a second later.
    void onApplicationLaunched(bool openedFromNotification, int service);

private:
    // Only the first way of starting of a run is recorded.
    void recordLaunch(LaunchOption option, int service);

    bool m_isFirstLaunch = false;
    std::weak_ptr<VLAnalyticsDataSource> m_dataSource;
    std::weak_ptr<VLAnalyticsManager> m_analyticsManager;
    bool m_notifiedOnLaunch = false;
    std::shared_ptr<AnalyticsDefaults> m_defaults;
    Scheduler& m_scheduler;
};
