#include "Space_Atlas/texts/PreferencesLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(TextBundle::Shared::Main, "PreferencesLocalizable");

} // namespace

QString PreferencesLocalizable::preferencesWindowTitle()
{
    return table.text("PreferencesWindowTitle", "Preferences");
}

QString PreferencesLocalizable::generalTabTitle()
{
    return table.text("GeneralTabTitle", "General");
}

QString PreferencesLocalizable::diskAccessTabTitle()
{
    return table.text("DiskAccessTabTitle", "Disk Access");
}

QString PreferencesLocalizable::checkboxTitlePlaySoundBySelection()
{
    return table.text("CheckboxTitlePlaySoundBySelection", "Play sound by selection");
}

QString PreferencesLocalizable::checkboxTitlePlaySoundOnTheFinishOfScanning()
{
    return table.text("CheckboxTitlePlaySoundOnTheFinishOfScanning", "Play sound on the finish of scanning");
}

QString PreferencesLocalizable::checkboxTitleShowHintForSelectedItems()
{
    return table.text("CheckboxTitleShowHintForSelectedItems", "Show hint for selected items");
}

QString PreferencesLocalizable::checkboxTitleRegularHint()
{
    return table.text("CheckboxTitleRegularHint", "Regular hint");
}

QString PreferencesLocalizable::checkboxTitleSendAnnonymousData()
{
    return table.text("CheckboxTitleSendAnnonymousData", "Send annonymous data");
}

QString PreferencesLocalizable::sendAnnonymousDescription()
{
    return table.text("SendAnnonymousDescription",
        "No sensitive data is collected, and we don't receive any information that could tell us who you "
        "are. <link>Learn More.</link>");
}

QString PreferencesLocalizable::allowRemovingHiddenFiles()
{
    return table.text("AllowRemovingHiddenFiles", "Allow removing hidden files and folders");
}

QString PreferencesLocalizable::allowRemovingHiddenFilesWarning()
{
    return table.text("AllowRemovingHiddenFilesWarning", "Removing hidden items is not recommended");
}

QString PreferencesLocalizable::gaTitleNeedsAccess()
{
    return table.text("GaTitleNeedsAccess", "Grant Full Disk Access to find all files");
}

QString PreferencesLocalizable::btnTitleOpenPreferencesToGrantAccess()
{
    return table.text("BtnTitleOpenPreferencesToGrantAccess", "Open Preferences to Grant Access");
}

QString PreferencesLocalizable::linkTitleReadDetailedInstruction()
{
    return table.text("LinkTitleReadDetailedInstruction", "Read detailed instruction");
}

QString PreferencesLocalizable::grantDiskAccessStepsWithAppName(const QString& appName)
{
    return table
        .formatted("PreferencesStepsLabel",
            "1. Open <pref1>System Preferences -> Privacy Settings</pref1>.\n2. Click the lock icon to allow "
            "changes.\n3. Select the checkbox for\n<pref2>%@</pref2>.",
            { appName })
        .replace(u'\t', QLatin1String("     "));
}

QString PreferencesLocalizable::fullDiskAccessGrantedTitleWithAppName(const QString& appName)
{
    return table.formatted("FullDiskAccessGrantedTitle", "Full Disk Access enabled for\n%@", { appName });
}

QString PreferencesLocalizable::fullDiskAccessGrantedDescriptionWithAppName(const QString& appName)
{
    return table.formatted("FullDiskAccessGrantedDescription",
        "The %@ uses access to\nyour data to fully analyze your disk and help\nyou clean up unneeded junk.",
        { appName });
}

QString PreferencesLocalizable::fullDiskAccessIsNotRequired()
{
    return table.text(
        "FullDiskAccessIsNotRequired", "Disk Access permission is required only on the newer macOS versions");
}
