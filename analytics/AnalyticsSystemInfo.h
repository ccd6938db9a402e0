#pragma once

#include <QString>

// What the events say about the system.
class AnalyticsSystemInfo {
public:
    // The kernel's release as major.minor.patch (6.1.0).
    static QString systemVersion();
    // The user's first preferred interface language, else the locale's name.
    static QString preferredLanguage();
};
