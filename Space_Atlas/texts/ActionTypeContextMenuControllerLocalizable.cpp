/*
 * Supplies the titles of the action button and its menu. Each method looks up one key in the same
 * table and passes the English text along with it, so a key here must match the one in the strings
 * files.
 */
#include "Space_Atlas/texts/ActionTypeContextMenuControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

// Constant-initialised, so it is ready before any dynamic initialiser runs.
constexpr LocalizedTextTable actionTypeContextMenuControllerTable(
    TextBundle::Shared::Main, "ActionTypeContextMenuControllerLocalizable");

} // namespace

QString ActionTypeContextMenuControllerLocalizable::removeActionButtonTitle()
{
    // The "&" is plain text. Qt's button and menu labels read a lone "&" as a mnemonic mark, and
    // tag-styled text needs it escaped through StylerEscaping.
    return actionTypeContextMenuControllerTable.text("RemoveActionButtonTitle", "Review & Remove");
}

QString ActionTypeContextMenuControllerLocalizable::moveActionButtonTitle()
{
    return actionTypeContextMenuControllerTable.text("MoveActionButtonTitle", "Review & Move");
}

QString ActionTypeContextMenuControllerLocalizable::copyActionButtonTitle()
{
    return actionTypeContextMenuControllerTable.text("CopyActionButtonTitle", "Review & Copy");
}

QString ActionTypeContextMenuControllerLocalizable::removeMenuItemTitle()
{
    return actionTypeContextMenuControllerTable.text("RemoveMenuItemTitle", "Remove");
}

QString ActionTypeContextMenuControllerLocalizable::moveMenuItemTitle()
{
    return actionTypeContextMenuControllerTable.text("MoveMenuItemTitle", "Move to Folder...");
}

QString ActionTypeContextMenuControllerLocalizable::copyMenuItemTitle()
{
    return actionTypeContextMenuControllerTable.text("CopyMenuItemTitle", "Copy to Folder...");
}

QString ActionTypeContextMenuControllerLocalizable::startScanButtonTitle()
{
    return actionTypeContextMenuControllerTable.text("StartScanButtonTitle", "Start Scanning");
}

QString ActionTypeContextMenuControllerLocalizable::stopScanButtonTitle()
{
    return actionTypeContextMenuControllerTable.text("StopScanButtonTitle", "Stop Scanning");
}
