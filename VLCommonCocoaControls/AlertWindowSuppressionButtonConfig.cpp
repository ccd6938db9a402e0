#include "VLCommonCocoaControls/AlertWindowSuppressionButtonConfig.h"

#include "Space_Atlas/texts/VLCustomAlertWindowLocalizable.h"

QString AlertWindowSuppressionButtonConfig::defaultTitle()
{
    return QLatin1Char(' ') + VLCustomAlertWindowLocalizable::doNotShowThisMessageAgainLabel();
}
