/*
 * Provides the title, explanation and button of the alert about settings that can't be written.
 * Only the explanation takes arguments.
 */
#include "Space_Atlas/texts/SettingsSaveFailureLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable settingsSaveFailureTable(TextBundle::Shared::Main, "SettingsSaveFailureLocalizable");

} // namespace

QString SettingsSaveFailureLocalizable::settingsCannotBeSavedM()
{
    return settingsSaveFailureTable.text("SettingsCannotBeSavedM", "Settings can't be saved");
}

// The path goes between the quotes and the reason after the colon. The text adds its own full
// stop, so a reason that ends in one would show two.
QString SettingsSaveFailureLocalizable::settingsCannotBeSavedIForPath(const QString& path, const QString& reason)
{
    return settingsSaveFailureTable.formatted("SettingsCannotBeSavedI",
        "Space Atlas can't write its settings to \"%@\": %@. Your changes apply until you quit.",
        { path, reason });
}

QString SettingsSaveFailureLocalizable::settingsCannotBeSavedOkBtn()
{
    return settingsSaveFailureTable.text("SettingsCannotBeSavedOkBtn", "OK");
}
