#pragma once

#include "foundation/Bundle.h"
#include "platform/UserDefaults.h"

#include <QDateTime>

#include <functional>

// The older rating dialog's keys in the user defaults: when the first scan happened, when the
// dialog was last shown, whether this version was rated, and which version those are for.
class RateDialogUserDefaults {
public:
    using Clock = std::function<QDateTime()>;

    static inline const QString firstScanKey = QStringLiteral("RateDialog_FirstScan");
    static inline const QString showDateKey = QStringLiteral("RateDialog_ShowDate");
    static inline const QString isUsedKey = QStringLiteral("RateDialog_IsUsed");
    static inline const QString lastVersionKey = QStringLiteral("RateDialog_LastVersion");

    explicit RateDialogUserDefaults(platform::UserDefaults& defaults, Bundle bundle = Bundle::mainBundle(),
        Clock now = &QDateTime::currentDateTimeUtc);

    // Stores the first scan's date once.
    void onScanBegin();
    // The stored first-scan date, else now.
    QDateTime getFirstScanDate() const;
    // The stored show date, else 1 January 1970.
    QDateTime getRateDialogLastShowDate() const;
    void onRateNotificationShowed();
    bool isUserRate() const;
    void onUserRate();
    // The build's first two dot-separated parts ("3.1.2" gives "3.1"); empty without a build.
    QString getAppVersion() const;
    // A new version forgets the old rating and show date.
    void checkVersionChange();
    bool isCanRate();
    // A full day after the first scan and seven days after the last show, unless rated.
    bool isNeedShowRateNotification();

private:
    platform::UserDefaults& m_defaults;
    Bundle m_bundle;
    Clock m_now;
};
