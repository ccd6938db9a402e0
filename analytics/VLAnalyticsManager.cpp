/*
 * Wraps event data in an event and sends it through a sender that lives only for that call. The
 * other entry points end in the first notifyOfEvent, which drops the event if the service value is
 * unknown or one of its partners is gone.
 */
#include "analytics/VLAnalyticsManager.h"

#include "analytics/AnalyticsSenderFactory.h"
#include "analytics/AnalyticsSessionsManager.h"
#include "analytics/VLAnalyticsDataSource.h"

VLAnalyticsManager::VLAnalyticsManager(
    std::weak_ptr<VLAnalyticsDataSource> dataSource, AnalyticsTransport transport)
    : m_dataSource(std::move(dataSource))
    , m_transport(std::move(transport))
{
}

void VLAnalyticsManager::notifyOfEvent(const VLAnalyticsEventData& data, int service)
{
    // The locks turn the weak references into owning ones, which then pass to the sender and keep
    // both objects alive while it works.
    std::shared_ptr<VLAnalyticsDataSource> dataSource = m_dataSource.lock();
    std::shared_ptr<AnalyticsSessionsManager> sessionManager = m_sessionManager.lock();
    const std::optional<AnalyticsServiceType> type = analyticsServiceType(service);
    if (!dataSource || !sessionManager || !type)
        return;
    const std::unique_ptr<AnalyticsSenderManager> sender = AnalyticsSenderFactory::makeSender(
        *type, std::move(dataSource), std::move(sessionManager), m_transport);
    // The force flag is false, so events sent this way depend on the user's consent.
    sender->send(VLAnalyticsEvent { data, false });
}

void VLAnalyticsManager::notifyOfEvent(
    std::optional<QString> action, QString category, std::optional<QString> label, int service)
{
    // The struct starts with the category while the parameters start with the action, so the order
    // changes here.
    notifyOfEvent(VLAnalyticsEventData { std::move(category), std::move(action), std::move(label) }, service);
}

void VLAnalyticsManager::sendLaunch(LaunchOption option, std::optional<QString> label, int service)
{
    notifyOfEvent(VLAnalyticsEventData { QStringLiteral("Launch"), launcherText(option),
                      label.value_or(QStringLiteral("NA")) },
        service);
}
