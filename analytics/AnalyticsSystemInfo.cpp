/*
 * Reads the system values from Qt and turns them into event text.
 */
#include "analytics/AnalyticsSystemInfo.h"

#include <QLocale>
#include <QSysInfo>
#include <QVersionNumber>

QString AnalyticsSystemInfo::systemVersion()
{
    // Parsing stops at the first part that is not a number, so 6.1.0-13-amd64 gives 6.1.0; a
    // missing part counts as 0.
    const QVersionNumber version = QVersionNumber::fromString(QSysInfo::kernelVersion());
    return QStringLiteral("%1.%2.%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

QString AnalyticsSystemInfo::preferredLanguage()
{
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? QLocale::system().name() : languages.first();
}
