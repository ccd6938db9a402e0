/*
 * Sends one event as the query of a single web request. After the gate and the checks of its own
 * settings, send builds the query with payload, adds a random number, checks the finished address
 * and hands it to the getter. Nothing is retried, and a refusal at any step is silent.
 */
#include "analytics/VLGoogleAnalyticsSender.h"

#include "analytics/AnalyticsSendingGate.h"
#include "analytics/AnalyticsSystemInfo.h"
#include "analytics/VLAnalyticsDataSource.h"

#include <QRandomGenerator>

VLGoogleAnalyticsSender::VLGoogleAnalyticsSender(std::shared_ptr<VLAnalyticsDataSource> dataSource,
    std::shared_ptr<AnalyticsSessionsManager> sessionManager, WebGetter getter, QString collectBase)
    : m_dataSource(std::move(dataSource))
    , m_sessionManager(std::move(sessionManager))
    , m_getter(std::move(getter))
    , m_collectBase(std::move(collectBase))
{
}

// Needs a data source that is not null, which send checks first. Without the random part, the
// query depends only on the event, the data source, the defaults and the system.
VLGooglePayload VLGoogleAnalyticsSender::payload(const VLAnalyticsEvent& event) const
{
    VLAnalyticsDataSource& source = *m_dataSource;
    AnalyticsDefaults& defaults = source.defaults();
    VLGooglePayload query;
    query.append(QStringLiteral("v"), source.protocolVersion());
    query.append(QStringLiteral("tid"), source.googleTrackingID());
    query.append(QStringLiteral("cid"), source.clientID());
    query.append(QStringLiteral("ds"), QStringLiteral("app"));
    query.append(QStringLiteral("an"), source.bundleAppName());
    query.append(QStringLiteral("av"), source.appVersion());
    query.append(QStringLiteral("ul"), AnalyticsSystemInfo::preferredLanguage());
    // A "1stLaunch" event reports 1 whatever the counter holds: with a stored count of 7 it still
    // sends 1, while other categories send 7.
    query.append(QStringLiteral("cd1"),
        event.data.category == QLatin1String("1stLaunch") ? 1 : defaults.gaNumberOfLaunches());
    query.append(QStringLiteral("cd2"), defaults.daysOfUsage());
    query.append(QStringLiteral("cd3"), defaults.daysFromPreviousStart());
    query.append(QStringLiteral("cd5"), AnalyticsSystemInfo::systemVersion());
    query.append(
        QStringLiteral("cd6"), source.isTidySuite() ? QStringLiteral("Suite") : QStringLiteral("Single"));
    query.append(QStringLiteral("cd7"), source.appVersionWithBuild());
    query.append(QStringLiteral("cd9"), source.clientID());
    query.append(QStringLiteral("cd10"), source.disguisedHUUID().value_or(QStringLiteral("NA")));
    query.append(QStringLiteral("t"), QStringLiteral("event"));
    query.append(QStringLiteral("ec"), event.data.category);
    query.append(QStringLiteral("ea"), event.data.action);
    query.append(QStringLiteral("el"), event.data.label);
    return query;
}

void VLGoogleAnalyticsSender::send(const VLAnalyticsEvent& event)
{
    if (!AnalyticsSendingGate::allows(&event, m_dataSource.get(), m_sessionManager.get()))
        return;
    // Each of these can be absent in a working setup; testing them here avoids building a query
    // that has nowhere to go.
    if (!m_dataSource->googleTrackingID() || !m_getter || m_collectBase.isEmpty())
        return;
    VLGooglePayload query = payload(event);
    // The number makes repeated events differ in their address. The 32-bit unsigned value is
    // widened to 64 bits, so one above 2147483647 stays positive.
    query.append(QStringLiteral("z"), qint64(QRandomGenerator::global()->generate()));
    // Strict parsing turns a malformed address into an invalid URL instead of repairing it, and
    // the next test then drops it.
    const QUrl url(m_collectBase + QStringLiteral("/collect?") + query.data(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return;
    m_getter(url);
}
