/*
 * Supplies the explanation and the confirm button title for the folder panel; both come from one
 * compile-time table, which is asked again on each call.
 */
#include "Space_Atlas/texts/AppleScriptsManager2Localizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable appleScriptsManager2Table(
    TextBundle::Shared::Main, "AppleScriptsManager2Localizable");

} // namespace

QString AppleScriptsManager2Localizable::message()
{
    return appleScriptsManager2Table.text("Message", "Grant access to selected folder");
}

QString AppleScriptsManager2Localizable::prompt()
{
    return appleScriptsManager2Table.text("Prompt", "Grant Access");
}
