/*
 * Looks up the words drawn in the settings pane picture by passing a key and an English fallback
 * to one shared table. The named methods fix both arguments for a known text, while text() lets
 * the caller supply them. Nothing is cached here, so a repeated call does a fresh lookup.
 */
#include "VLCommonCocoaControls/GrantAccessHelpViewLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

// Being constexpr, the table needs no start-up code, so these methods can be called even while
// other static objects are still being initialised.
constexpr LocalizedTextTable grantAccessHelpViewTable(
    TextBundle::Shared::CommonControlsPackage, "GrantAccessHelpViewLocalizable");

} // namespace

// Takes the key in full, with its GAHV_ prefix, because nothing is added to it here.
QString GrantAccessHelpViewLocalizable::text(const char* key, const char* english)
{
    return grantAccessHelpViewTable.text(key, english);
}

QString GrantAccessHelpViewLocalizable::sectionsTableMicrophone()
{
    return grantAccessHelpViewTable.text("GAHV_sectionsTableMicrophone", "Microphone");
}

QString GrantAccessHelpViewLocalizable::sectionsTableSpeechRecognition()
{
    return grantAccessHelpViewTable.text("GAHV_sectionsTableSpeechRecognition", "Speech Recognition");
}

QString GrantAccessHelpViewLocalizable::sectionsTableAccessibility()
{
    return grantAccessHelpViewTable.text("GAHV_sectionsTableAccessibility", "Accessibility");
}

QString GrantAccessHelpViewLocalizable::sectionsTableInputMonitoring()
{
    return grantAccessHelpViewTable.text("GAHV_sectionsTableInputMonitoring", "Input Monitoring");
}

QString GrantAccessHelpViewLocalizable::sectionsTableFullDiskAccess()
{
    return grantAccessHelpViewTable.text("GAHV_sectionsTableFullDiskAccess", "Full Disk Access");
}

QString GrantAccessHelpViewLocalizable::sectionsTableFilesAndFolders()
{
    // Keys are matched by their exact spelling, which can differ from the method's name, as with
    // the lower-case "and" here. Changing one means changing the string table with it.
    return grantAccessHelpViewTable.text("GAHV_sectionsTableFilesandFolders", "Files and Folders");
}

QString GrantAccessHelpViewLocalizable::sectionsTableScreenRecording()
{
    return grantAccessHelpViewTable.text("GAHV_sectionsTableScreenRecording", "Screen Recording");
}

QString GrantAccessHelpViewLocalizable::sectionsTableMediaandAppleMusic()
{
    return grantAccessHelpViewTable.text("GAHV_sectionsTableMediaandAppleMusic", "Media & Apple Music");
}

QString GrantAccessHelpViewLocalizable::sectionsTableHomeKit()
{
    return grantAccessHelpViewTable.text("GAHV_sectionsTableHomeKit", "HomeKit");
}

QString GrantAccessHelpViewLocalizable::sectionDescription()
{
    // The two adjacent literals join into one string, so the space that ends the first keeps "and"
    // and "certain" apart.
    return grantAccessHelpViewTable.text("GAHV_tabDescription",
        "Allow the apps below to access data such as Mail, Messages, Safari, Home, Time Machine backups and "
        "certain administrative settings for all users on this Mac.");
}

QString GrantAccessHelpViewLocalizable::tabGeneral()
{
    return grantAccessHelpViewTable.text("GAHV_tabGeneral", "General");
}

QString GrantAccessHelpViewLocalizable::tabFileVault()
{
    return grantAccessHelpViewTable.text("GAHV_fileVault", "File Vault");
}

QString GrantAccessHelpViewLocalizable::tabFirevall()
{
    return grantAccessHelpViewTable.text("GAHV_firevall", "Firewall");
}

QString GrantAccessHelpViewLocalizable::tabPrivacy()
{
    // The key speaks of the highlighted tab, not of privacy, so search for the key when tracing
    // this text.
    return grantAccessHelpViewTable.text("GAHV_hightlightedTabName", "Privacy");
}

QString GrantAccessHelpViewLocalizable::lockDescription()
{
    return grantAccessHelpViewTable.text("GAHV_lockDescription", "Click the lock to make changes");
}
