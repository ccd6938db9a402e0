#include "VLCommonCocoaControls/VLCustomAlertWindowLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(
    TextBundle::Shared::CommonControlsPackage, "VLCustomAlertWindowLocalizable");

} // namespace

QString VLCustomAlertWindowLocalizable::okButtonTitle()
{
    return table.text("OkButtonTitle", "OK");
}

QString VLCustomAlertWindowLocalizable::cancelButtonTitle()
{
    return table.text("CancelButtonTitle", "Cancel");
}

QString VLCustomAlertWindowLocalizable::doNotShowThisMessageAgainLabel()
{
    return table.text("DoNotShowThisMessageAgainLabel", "Do not show this message again");
}
