/*
 * Provides the wording of the preferences window, from tab and checkbox titles to the explanations
 * about folder access. Most methods only pair a key with its English text. Three also insert a
 * folder list or an app name, and the folder text is changed once more after it has been filled
 * in. Some texts carry tags, which translations have to keep for the styled parts to stay styled.
 */
#include "Space_Atlas/texts/PreferencesLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable preferencesTable(TextBundle::Shared::Main, "PreferencesLocalizable");

} // namespace

QString PreferencesLocalizable::preferencesWindowTitle()
{
    return preferencesTable.text("PreferencesWindowTitle", "Preferences");
}

QString PreferencesLocalizable::generalTabTitle()
{
    return preferencesTable.text("GeneralTabTitle", "General");
}

QString PreferencesLocalizable::diskAccessTabTitle()
{
    return preferencesTable.text("DiskAccessTabTitle", "Disk Access");
}

QString PreferencesLocalizable::checkboxTitlePlaySoundBySelection()
{
    return preferencesTable.text("CheckboxTitlePlaySoundBySelection", "Play sound by selection");
}

QString PreferencesLocalizable::checkboxTitlePlaySoundOnTheFinishOfScanning()
{
    return preferencesTable.text(
        "CheckboxTitlePlaySoundOnTheFinishOfScanning", "Play sound on the finish of scanning");
}

QString PreferencesLocalizable::checkboxTitleShowHintForSelectedItems()
{
    return preferencesTable.text("CheckboxTitleShowHintForSelectedItems", "Show hint for selected items");
}

QString PreferencesLocalizable::checkboxTitleRegularHint()
{
    return preferencesTable.text("CheckboxTitleRegularHint", "Regular hint");
}

// The method name has a single n where the key has two, so a search for one spelling misses the
// other.
QString PreferencesLocalizable::checkboxTitleSendAnonymousData()
{
    return preferencesTable.text("CheckboxTitleSendAnnonymousData", "Send annonymous data");
}

// The link tag marks the words that act as the link. A translation without it would leave nothing
// to mark them.
QString PreferencesLocalizable::sendAnonymousDescription()
{
    return preferencesTable.text("SendAnnonymousDescription",
        "No sensitive data is collected, and we don't receive any information that could tell us who you "
        "are. <link>Learn More.</link>");
}

QString PreferencesLocalizable::allowRemovingHiddenFiles()
{
    return preferencesTable.text("AllowRemovingHiddenFiles", "Allow removing hidden files and folders");
}

QString PreferencesLocalizable::allowRemovingHiddenFilesWarning()
{
    return preferencesTable.text(
        "AllowRemovingHiddenFilesWarning", "Removing hidden items is not recommended");
}

QString PreferencesLocalizable::gaTitleNeedsAccess()
{
    return preferencesTable.text("GaTitleNeedsAccess", "Some folders cannot be read");
}

// The English text matches showInFinderButtonTitle in PreviewLocalizable, but the two live in
// different tables and have to be edited separately.
QString PreferencesLocalizable::btnTitleOpenPreferencesToGrantAccess()
{
    return preferencesTable.text("BtnTitleOpenPreferencesToGrantAccess", "Show in File Manager");
}

QString PreferencesLocalizable::linkTitleReadDetailedInstruction()
{
    return preferencesTable.text("LinkTitleReadDetailedInstruction", "Read detailed instruction");
}

// The key, PreferencesStepsLabel, doesn't follow the method name. The folder list goes between the
// pref2 tags as one string, so any separators have to be in it already.
QString PreferencesLocalizable::grantDiskAccessStepsForFolders(const QString& folders)
{
    // Tabs are replaced after the folders are inserted, so a tab inside a folder name turns into
    // spaces as well, not just one from the translated text.
    return preferencesTable
        .formatted("PreferencesStepsLabel",
            "Your user account cannot read:\n<pref2>%@</pref2>\nA folder's owner can make it "
            "readable\n(<pref1>chmod</pref1>, <pref1>chown</pref1>, or Permissions in the\nfile manager), or "
            "scan it as its owner\nor as an administrator.",
            { folders })
        .replace(u'\t', QLatin1String("     "));
}

// The app name starts a new line because the break is part of the text: "App" gives "Every folder
// can be read by", then "App" below it.
QString PreferencesLocalizable::fullDiskAccessGrantedTitleWithAppName(const QString& appName)
{
    return preferencesTable.formatted(
        "FullDiskAccessGrantedTitle", "Every folder can be read by\n%@", { appName });
}

// Here the name follows "The" in the middle of the first line, so its length decides how far that
// line runs before the fixed break.
QString PreferencesLocalizable::fullDiskAccessGrantedDescriptionWithAppName(const QString& appName)
{
    return preferencesTable.formatted("FullDiskAccessGrantedDescription",
        "The %@ uses access to\nyour data to fully analyze your disk and help\nyou clean up unneeded junk.",
        { appName });
}

QString PreferencesLocalizable::fullDiskAccessIsNotRequired()
{
    return preferencesTable.text(
        "FullDiskAccessIsNotRequired", "Disk Access permission is required only on the newer macOS versions");
}
