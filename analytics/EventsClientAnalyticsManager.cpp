/*
 * Turns one event into a name and a flat map of text properties and logs them on the events
 * client. The send path runs from the gate to the client getter, then to the key setup and the log
 * call; a failure at one of the first two steps drops the event silently.
 */
#include "analytics/EventsClientAnalyticsManager.h"

#include "analytics/AnalyticsSendingGate.h"
#include "analytics/AnalyticsSystemInfo.h"
#include "analytics/VLAnalyticsDataSource.h"

EventsClientAnalyticsManager::EventsClientAnalyticsManager(std::shared_ptr<VLAnalyticsDataSource> dataSource,
    std::shared_ptr<AnalyticsSessionsManager> sessionManager, ClientGetter client)
    : m_dataSource(std::move(dataSource))
    , m_sessionManager(std::move(sessionManager))
    , m_client(std::move(client))
{
}

// Dereferences the data source, so it must not be null; send makes sure of that through the gate.
// The keys are the same for each event, with "NA" standing in for an absent optional value.
QMap<QString, QString> EventsClientAnalyticsManager::payload(const VLAnalyticsEvent& event) const
{
    const VLAnalyticsDataSource& source = *m_dataSource;
    AnalyticsDefaults& defaults = source.defaults();
    const QString notAvailable = QStringLiteral("NA");
    return {
        { QStringLiteral("AppName"), source.appName() },
        { QStringLiteral("AppVersion"), source.appVersionWithBuild() },
        { QStringLiteral("SeansID"), QString::number(defaults.gaNumberOfLaunches()) },
        { QStringLiteral("DaysUsage"), QString::number(defaults.daysOfUsage()) },
        { QStringLiteral("DaysFromPrevStart"), QString::number(defaults.daysFromPreviousStart()) },
        { QStringLiteral("macOSVersion"), AnalyticsSystemInfo::systemVersion() },
        { QStringLiteral("Environment"),
            source.isTidySuite() ? QStringLiteral("Suite") : QStringLiteral("Single") },
        { QStringLiteral("Sign"), VLAnalyticsDataSource::teamIdentifier().value_or(notAvailable) },
        { QStringLiteral("UserID"), VLAnalyticsDataSource::userID() },
        { QStringLiteral("Launcher"), launcherText(source.launchOption()) },
        { QStringLiteral("SubID"), source.subID().value_or(notAvailable) },
        { QStringLiteral("Action"), event.data.action.value_or(notAvailable) },
        { QStringLiteral("Label"), event.data.label.value_or(notAvailable) },
    };
}

void EventsClientAnalyticsManager::send(const VLAnalyticsEvent& event)
{
    // The gate comes before the getter is called, because the standard getter creates the shared
    // client on first use.
    if (!AnalyticsSendingGate::allows(&event, m_dataSource.get(), m_sessionManager.get()) || !m_client)
        return;
    AnalyticsEventsClient* client = m_client();
    if (!client)
        return;
    // A sender lives for one event, so the key is handed over again on each send. It has to
    // precede logEvent: StoredEventsClient drops events while its key is empty.
    if (const std::optional<QString>& key = m_dataSource->eventsClientApiKey()) {
        client->setTrackingSessionEvents(true);
        client->initialize(*key);
    }
    // The category serves as the event's name and is therefore not among the properties.
    client->logEvent(event.data.category, payload(event));
}
