#include "Space_Atlas/texts/ActionTypeContextMenuControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(TextBundle::Shared::Main, "ActionTypeContextMenuControllerLocalizable");

} // namespace

QString ActionTypeContextMenuControllerLocalizable::removeActionButtonTitle()
{
    return table.text("RemoveActionButtonTitle", "Review & Remove");
}

QString ActionTypeContextMenuControllerLocalizable::moveActionButtonTitle()
{
    return table.text("MoveActionButtonTitle", "Review & Move");
}

QString ActionTypeContextMenuControllerLocalizable::copyActionButtonTitle()
{
    return table.text("CopyActionButtonTitle", "Review & Copy");
}

QString ActionTypeContextMenuControllerLocalizable::removeMenuItemTitle()
{
    return table.text("RemoveMenuItemTitle", "Remove");
}

QString ActionTypeContextMenuControllerLocalizable::moveMenuItemTitle()
{
    return table.text("MoveMenuItemTitle", "Move to Folder...");
}

QString ActionTypeContextMenuControllerLocalizable::copyMenuItemTitle()
{
    return table.text("CopyMenuItemTitle", "Copy to Folder...");
}

QString ActionTypeContextMenuControllerLocalizable::startScanButtonTitle()
{
    return table.text("StartScanButtonTitle", "Start Scanning");
}

QString ActionTypeContextMenuControllerLocalizable::stopScanButtonTitle()
{
    return table.text("StopScanButtonTitle", "Stop Scanning");
}
