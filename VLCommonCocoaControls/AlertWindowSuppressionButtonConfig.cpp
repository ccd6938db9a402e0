/*
 * Puts a space before the localized label to keep it apart from the checkbox image.
 */
#include "VLCommonCocoaControls/AlertWindowSuppressionButtonConfig.h"

#include "VLCommonCocoaControls/VLCustomAlertWindowLocalizable.h"

QString AlertWindowSuppressionButtonConfig::defaultTitle()
{
    return QLatin1Char(' ') + VLCustomAlertWindowLocalizable::doNotShowThisMessageAgainLabel();
}
