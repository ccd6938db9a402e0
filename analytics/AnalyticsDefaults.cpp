/*
 * Reads and writes the analytics values in the user defaults and derives day counts from the
 * stored launch times. The first-launch time and the client identifier are created when first
 * read, so those getters can write. The clock is injected, and the defaults are held by reference
 * and must outlive this object.
 */
#include "analytics/AnalyticsDefaults.h"

#include <QDateTime>
#include <QUuid>

#include <cmath>
#include <limits>

namespace {

constexpr double analyticsDefaultsSecondsPerDay = 86400;

// Truncated whole days plus one; a span that does not fit counts as the first day.
qint64 analyticsDefaultsDayCount(double seconds)
{
    // 90000 seconds are 1.04 days, truncated to 1, giving day 2; 3600 seconds give day 1.
    // Truncation is towards zero, so a clock set back by an hour also gives 1.
    const double days = std::trunc(seconds / analyticsDefaultsSecondsPerDay);
    // Converting a double outside the integer's range is undefined, so this check must come before
    // the cast.
    if (!std::isfinite(days) || std::fabs(days) >= double(std::numeric_limits<qint64>::max()))
        return 1;
    return qint64(days) + 1;
}

} // namespace

double AnalyticsDefaults::systemNow()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

AnalyticsDefaults::AnalyticsDefaults(platform::UserDefaults& defaults, Clock now)
    : m_defaults(defaults)
    , m_now(std::move(now))
{
}

bool AnalyticsDefaults::sendAnonymousData() const
{
    return m_defaults.boolForKey(kSendAnonymousDataKey, true);
}

void AnalyticsDefaults::setSendAnonymousData(bool value)
{
    m_defaults.setBool(kSendAnonymousDataKey, value);
}

qint64 AnalyticsDefaults::gaNumberOfLaunches() const
{
    return m_defaults.integerForKey(kNumberOfLaunchesKey, 0);
}

void AnalyticsDefaults::setGaNumberOfLaunches(qint64 value)
{
    m_defaults.setInteger(kNumberOfLaunchesKey, value);
}

bool AnalyticsDefaults::hasNumberOfLaunches() const
{
    // Tells a count that was never stored from a stored 0, which the getter returns alike.
    return m_defaults.contains(kNumberOfLaunchesKey);
}

// Treats a stored NaN or infinity as absent, keeping it out of the day arithmetic.
std::optional<double> AnalyticsDefaults::finiteDouble(const QString& key) const
{
    std::optional<double> value = m_defaults.doubleForKey(key);
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

double AnalyticsDefaults::firstLaunchTimeStamp()
{
    if (const std::optional<double> stored = finiteDouble(kFirstLaunchKey))
        return *stored;
    // Also reached when the stored value is not finite, which is then overwritten.
    const double now = m_now();
    m_defaults.setDouble(kFirstLaunchKey, now);
    return now;
}

std::optional<double> AnalyticsDefaults::currentLaunchTimeStamp() const
{
    return finiteDouble(kCurrentLaunchKey);
}

void AnalyticsDefaults::setCurrentLaunchTimeStamp(double value)
{
    m_defaults.setDouble(kCurrentLaunchKey, value);
}

std::optional<double> AnalyticsDefaults::previousLaunchTimeStamp() const
{
    return finiteDouble(kPreviousLaunchKey);
}

void AnalyticsDefaults::setPreviousLaunchTimeStamp(double value)
{
    m_defaults.setDouble(kPreviousLaunchKey, value);
}

QString AnalyticsDefaults::analyticsClientID()
{
    if (const std::optional<QString> stored = m_defaults.stringForKey(kClientIdKey))
        return *stored;
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    m_defaults.setString(kClientIdKey, made);
    // Synchronises at once, because the identifier has to be the same on later runs.
    m_defaults.synchronize();
    return made;
}

qint64 AnalyticsDefaults::daysOfUsage()
{
    // Read before the clock: on the very first call this stores the start time, and the span is
    // then about zero, giving 1.
    const double first = firstLaunchTimeStamp();
    return analyticsDefaultsDayCount(m_now() - first);
}

qint64 AnalyticsDefaults::daysFromPreviousStart() const
{
    // Uses the current-launch value, so the result depends on whether that has already been
    // replaced for this start.
    const std::optional<double> current = currentLaunchTimeStamp();
    if (!current)
        return 0;
    return analyticsDefaultsDayCount(m_now() - *current);
}
