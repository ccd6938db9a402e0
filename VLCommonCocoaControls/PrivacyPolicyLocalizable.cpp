/*
 * Each text is looked up at call time by its key in one shared table, with the English wording
 * passed beside the key. Nothing is cached here.
 */
#include "VLCommonCocoaControls/PrivacyPolicyLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

// Being constexpr, the table is ready before any run-time initialisation, so the texts may be
// asked for at any moment.
constexpr LocalizedTextTable privacyPolicyTable(
    TextBundle::Shared::CommonControlsPackage, "PrivacyPolicyLocalizable");

} // namespace

QString PrivacyPolicyLocalizable::quit()
{
    return privacyPolicyTable.text("QuitApp", "Quit");
}

QString PrivacyPolicyLocalizable::accept()
{
    return privacyPolicyTable.text("Accept", "Accept");
}

QString PrivacyPolicyLocalizable::descriptionText()
{
    // The "с" of "Poliсy" is U+0441 in the privacyPolicyTable's value; it reads the same.
    return privacyPolicyTable.text("descriptionText",
        "By accepting this message, you agree to our\n<privacyPolicyLinkTag>Privacy "
        "Poli\u0441y</privacyPolicyLinkTag> "
        "and <termsOfServiceLinkTag>Terms & Conditions</termsOfServiceLinkTag>.");
}
