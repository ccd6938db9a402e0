/*
 * Looks up the alerts' fixed texts by key in one shared table, passing an English text along with
 * each key.
 */
#include "VLCommonCocoaControls/VLCustomAlertWindowLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable customAlertWindowTable(
    TextBundle::Shared::CommonControlsPackage, "VLCustomAlertWindowLocalizable");

} // namespace

QString VLCustomAlertWindowLocalizable::okButtonTitle()
{
    return customAlertWindowTable.text("OkButtonTitle", "OK");
}

// Escape handling compares button titles with this text, so a cancel button should take its title
// from here.
QString VLCustomAlertWindowLocalizable::cancelButtonTitle()
{
    return customAlertWindowTable.text("CancelButtonTitle", "Cancel");
}

QString VLCustomAlertWindowLocalizable::doNotShowThisMessageAgainLabel()
{
    return customAlertWindowTable.text("DoNotShowThisMessageAgainLabel", "Do not show this message again");
}
