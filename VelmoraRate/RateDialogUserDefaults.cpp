/*
 * Decides when to ask for a rating from dates and a flag kept in the user defaults. The flag and
 * last show date count for one application version; each query that decides first clears them if
 * the version changed. The first scan date survives such a change.
 */
#include "VelmoraRate/RateDialogUserDefaults.h"

RateDialogUserDefaults::RateDialogUserDefaults(platform::UserDefaults& defaults, Bundle bundle, Clock now)
    : m_defaults(defaults)
    , m_bundle(std::move(bundle))
    , m_now(std::move(now))
{
}

void RateDialogUserDefaults::onScanBegin()
{
    // Later scans keep the first date, from which the waiting time is counted.
    if (!m_defaults.contains(firstScanKey))
        m_defaults.setDate(firstScanKey, m_now());
}

QDateTime RateDialogUserDefaults::getFirstScanDate() const
{
    // Without a recorded scan the elapsed time is zero, so the notification stays off.
    return m_defaults.dateForKey(firstScanKey).value_or(m_now());
}

QDateTime RateDialogUserDefaults::getRateDialogLastShowDate() const
{
    // Never shown reads as 1970, which satisfies the waiting time between two notifications.
    return m_defaults.dateForKey(showDateKey).value_or(QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
}

void RateDialogUserDefaults::onRateNotificationShowed()
{
    m_defaults.setDate(showDateKey, m_now());
    m_defaults.synchronize();
}

bool RateDialogUserDefaults::isUserRate() const
{
    return m_defaults.boolForKey(isUsedKey, false);
}

void RateDialogUserDefaults::onUserRate()
{
    m_defaults.setBool(isUsedKey, true);
    m_defaults.synchronize();
}

QString RateDialogUserDefaults::getAppVersion() const
{
    const std::optional<QString> build = m_bundle.bundleVersion();
    if (!build)
        return QString();
    const QStringList parts = build->split(QLatin1Char('.'));
    // Keeps the first two parts: "5.1.3" gives "5.1" and "5" stays "5". A step from 5.1.3 to 5.1.4
    // therefore resets nothing, while 5.2 does.
    return parts.size() > 1 ? parts[0] + QLatin1Char('.') + parts[1] : parts[0];
}

void RateDialogUserDefaults::checkVersionChange()
{
    const QString version = getAppVersion();
    if (m_defaults.stringForKey(lastVersionKey) == version)
        return;
    m_defaults.setString(lastVersionKey, version);
    m_defaults.removeObjectForKey(isUsedKey);
    m_defaults.removeObjectForKey(showDateKey);
    m_defaults.synchronize();
}

bool RateDialogUserDefaults::isCanRate()
{
    checkVersionChange();
    return !isUserRate();
}

bool RateDialogUserDefaults::isNeedShowRateNotification()
{
    checkVersionChange();
    if (!isCanRate())
        return false;
    const QDateTime now = m_now();
    // Both limits are in seconds and inclusive: one day since the first scan and seven days since
    // the last showing.
    return getFirstScanDate().secsTo(now) >= 86400 && getRateDialogLastShowDate().secsTo(now) >= 604800;
}
