#pragma once

#include "platform/UserDefaults.h"

#include <QString>

#include <functional>
#include <optional>

// The analytics values kept in the user defaults: the user's consent, the client identifier
// and the launch counters with the day counts derived from them. Times are seconds since 1970.
class AnalyticsDefaults {
public:
    using Clock = std::function<double()>;

    static inline const QString kSendAnonymousDataKey = QStringLiteral("ga_sendAnonymousData");
    static inline const QString kClientIdKey = QStringLiteral("ga:user_id");
    static inline const QString kNumberOfLaunchesKey = QStringLiteral("ga_numberOfLaunches");
    static inline const QString kFirstLaunchKey = QStringLiteral("ga_firstLaunchTimeStamp");
    static inline const QString kCurrentLaunchKey = QStringLiteral("ga_currentLaunchTimeStampKey");
    static inline const QString kPreviousLaunchKey = QStringLiteral("ga_previousLaunchTimeStampKey");

    // The system clock.
    static double systemNow();

    explicit AnalyticsDefaults(platform::UserDefaults& defaults, Clock now = systemNow);

    double now() const { return m_now(); }

    // Yes until the user says no.
    bool sendAnonymousData() const;
    void setSendAnonymousData(bool value);

    qint64 gaNumberOfLaunches() const;
    void setGaNumberOfLaunches(qint64 value);
    bool hasNumberOfLaunches() const;

    // The stored first-launch time; the first read ever stores the current time.
    double firstLaunchTimeStamp();
    std::optional<double> currentLaunchTimeStamp() const;
    void setCurrentLaunchTimeStamp(double value);
    std::optional<double> previousLaunchTimeStamp() const;
    void setPreviousLaunchTimeStamp(double value);

    // The installation's client identifier; the first read makes and stores a new UUID text.
    QString analyticsClientID();

    // Whole days since the first launch, counting the first day as 1.
    qint64 daysOfUsage();
    // Whole days since the current launch's stored time, counting its day as 1; 0 without one.
    qint64 daysFromPreviousStart() const;

private:
    std::optional<double> finiteDouble(const QString& key) const;

    platform::UserDefaults& m_defaults;
    Clock m_now;
};
