#pragma once

#include <QString>

// Texts of the alert that says the settings cannot be saved. String arguments are escaped for
// the tag styler (the texts are shown through it).
class SettingsSaveFailureLocalizable {
public:
    SettingsSaveFailureLocalizable() = delete;

    static QString settingsCannotBeSavedM();
    static QString settingsCannotBeSavedIForPath(const QString& path, const QString& reason);
    static QString settingsCannotBeSavedOkBtn();
};
