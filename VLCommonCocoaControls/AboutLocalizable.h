/*
 * Declares static getters only, so no object is needed; the last two take the name or version to
 * put into the text.
 */
#pragma once

#include <QString>

// Texts of the about window.
class AboutLocalizable {
public:
    static QString moreApps();
    static QString copyright();
    static QString credits();
    static QString howToUninstall();
    static QString privacyPolicy();
    static QString termsAndConditions();
    static QString contactUs();
    static QString aboutApp(const QString& appName);
    static QString versionDescription(const QString& version);
};
