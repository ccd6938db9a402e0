/*
 * Looks up each text of the page by key in one table, passing the English wording along with the
 * key. The two texts that name the application go through formatted, which puts the name where %@
 * stands.
 */
#include "Space_Atlas/access/GrantAccessViewLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable grantAccessViewTable(TextBundle::Shared::Main, "GrantAccessViewLocalizable");

} // namespace

QString GrantAccessViewLocalizable::readableTitleWithAppName(const QString& appName)
{
    // With the name "Atlas" the English title reads "Atlas can read all your folders".
    return grantAccessViewTable.formatted("ReadableTitle", "%@ can read all your folders", { appName });
}

QString GrantAccessViewLocalizable::readableDescription()
{
    return grantAccessViewTable.text("ReadableDescription",
        "Your Downloads, Desktop, Documents and Trash folders are readable,\nso a scan counts "
        "everything in them.");
}

QString GrantAccessViewLocalizable::unreadableTitle()
{
    return grantAccessViewTable.text("UnreadableTitle", "Some of your folders cannot be read");
}

QString GrantAccessViewLocalizable::unreadableDescriptionWithAppName(const QString& appName)
{
    // The text ends in a colon because the view appends the folder lines straight after it.
    return grantAccessViewTable.formatted("UnreadableDescription",
        "%@ reads what the file permissions allow your user to read.\nA scan counts these folders as "
        "inaccessible space:",
        { appName });
}

QString GrantAccessViewLocalizable::unreadableAdvice()
{
    // Both permissions are named because listing a folder needs r and entering it needs x.
    return grantAccessViewTable.text("UnreadableAdvice",
        "To include them, give your user read access to them (in the file manager's\nPermissions tab, "
        "or with chmod u+rx), then come back to this tab.");
}
