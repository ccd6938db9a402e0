/*
 * Supplies the wording of the support dialog from one constant table shared by the whole file.
 * Each method passes a fixed key together with an English text, and nothing is cached here, so
 * every call asks the table again. Only the window title is built from a pattern; the other texts
 * take no arguments.
 */
#include "VLCommonCocoaControls/SupportDialogLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable supportDialogTable(
    TextBundle::Shared::CommonControlsPackage, "SupportDialogLocalizable");

} // namespace

QString SupportDialogLocalizable::windowTitleWith(const QString& appName)
{
    // The app name fills the %@ of the pattern: "Notes" gives "Notes Support" with the English
    // wording.
    return supportDialogTable.formatted(
        "Window_Title", "%@ Support", { appName }, LocalizedTextTable::Arguments::Plain);
}

QString SupportDialogLocalizable::message()
{
    return supportDialogTable.text("Message", "Provide your feedback, bug report or improvement suggestion");
}

QString SupportDialogLocalizable::checkboxTitle()
{
    return supportDialogTable.text(
        "Checkbox_Title", "Attach profile report to help us resolve the issue ASAP");
}

QString SupportDialogLocalizable::sendButtonTitle()
{
    return supportDialogTable.text("Button_Send_Title", "Preview & Send");
}

QString SupportDialogLocalizable::closeButtonTitle()
{
    return supportDialogTable.text("Button_Close_Title", "Close");
}

QString SupportDialogLocalizable::textViewPlaceholder()
{
    return supportDialogTable.text("TextView_Placeholder_String", "Text");
}
