#include "Space_Atlas/texts/VLCustomAlertWindowLocalizable.h"

#include "Space_Atlas/texts/LocalizedTextTable.h"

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
