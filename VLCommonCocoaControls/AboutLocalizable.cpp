/*
 * Looks up each text by key in one table, with the English wording beside the key. Fixed texts go
 * through `text`, and those that carry a name or version go through `formatted`.
 */
#include "VLCommonCocoaControls/AboutLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

// Being `constexpr`, the table is ready before any start-up code runs.
constexpr LocalizedTextTable aboutTable(TextBundle::Shared::CommonControlsPackage, "AboutLocalizable");

} // namespace

QString AboutLocalizable::moreApps()
{
    return aboutTable.text("MoreApps", "Velmora Products");
}

QString AboutLocalizable::copyright()
{
    return aboutTable.text("Copyright", "Copyright \xC2\xA9 Velmora Software. All rights reserved.");
}

QString AboutLocalizable::credits()
{
    return aboutTable.text("Credits", "Credits");
}

QString AboutLocalizable::howToUninstall()
{
    return aboutTable.text("HowToUninstall", "How to Uninstall");
}

QString AboutLocalizable::privacyPolicy()
{
    return aboutTable.text("PrivacyPolicy", "Privacy Policy");
}

QString AboutLocalizable::termsAndConditions()
{
    return aboutTable.text("TermsAndConditions", "Terms & Conditions");
}

QString AboutLocalizable::contactUs()
{
    return aboutTable.text("ContactUs", "Contact us");
}

QString AboutLocalizable::aboutApp(const QString& appName)
{
    // `%@` marks the place of the name: with the English text, "Notes" gives "About Notes".
    return aboutTable.formatted("About", "About %@", { appName }, LocalizedTextTable::Arguments::Plain);
}

QString AboutLocalizable::versionDescription(const QString& version)
{
    return aboutTable.formatted("Version", "Version %@", { version }, LocalizedTextTable::Arguments::Plain);
}
