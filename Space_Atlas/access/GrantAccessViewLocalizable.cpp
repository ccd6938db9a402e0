#include "Space_Atlas/access/GrantAccessViewLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(TextBundle::Shared::Main, "GrantAccessViewLocalizable");

} // namespace

QString GrantAccessViewLocalizable::readableTitleWithAppName(const QString& appName)
{
    return table.formatted("ReadableTitle", "%@ can read all your folders", { appName });
}

QString GrantAccessViewLocalizable::readableDescription()
{
    return table.text("ReadableDescription",
        "Your Downloads, Desktop, Documents and Trash folders are readable,\nso a scan counts "
        "everything in them.");
}

QString GrantAccessViewLocalizable::unreadableTitle()
{
    return table.text("UnreadableTitle", "Some of your folders cannot be read");
}

QString GrantAccessViewLocalizable::unreadableDescriptionWithAppName(const QString& appName)
{
    return table.formatted("UnreadableDescription",
        "%@ reads what the file permissions allow your user to read.\nA scan counts these folders as "
        "inaccessible space:",
        { appName });
}

QString GrantAccessViewLocalizable::unreadableAdvice()
{
    return table.text("UnreadableAdvice",
        "To include them, give your user read access to them (in the file manager's\nPermissions tab, "
        "or with chmod u+rx), then come back to this tab.");
}
