#include "Space_Atlas/texts/SettingsSaveFailureLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable settingsSaveFailureTable(TextBundle::Shared::Main, "SettingsSaveFailureLocalizable");

} // namespace

QString SettingsSaveFailureLocalizable::settingsCannotBeSavedM()
{
    return settingsSaveFailureTable.text("SettingsCannotBeSavedM", "Settings can't be saved");
}

QString SettingsSaveFailureLocalizable::settingsCannotBeSavedIForPath(const QString& path, const QString& reason)
{
    return settingsSaveFailureTable.formatted("SettingsCannotBeSavedI",
        "Space Atlas can't write its settings to \"%@\" (%@). Your changes stay in effect until you "
        "quit, and saving is tried again with each change.",
        { path, reason });
}

QString SettingsSaveFailureLocalizable::settingsCannotBeSavedOkBtn()
{
    return settingsSaveFailureTable.text("SettingsCannotBeSavedOkBtn", "OK");
}
