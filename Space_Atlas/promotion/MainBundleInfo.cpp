/*
 * Puts the build's sub-ID, when it has one, into a copy of the main bundle's dictionary, replacing
 * an entry already under that key.
 */
#include "Space_Atlas/promotion/MainBundleInfo.h"

#include "Space_Atlas/promotion/PromoBuildSettings.h"
#include "foundation/Bundle.h"

namespace MainBundleInfo {

QVariantMap infoDictionary()
{
    QVariantMap info = Bundle::mainBundle().infoDictionary();
    if (!PromoBuildSettings::bundleSubId().isEmpty())
        info.insert(kSubIdKey, PromoBuildSettings::bundleSubId());
    return info;
}

std::optional<QString> stringForKey(const QVariantMap& info, const QString& key)
{
    return Bundle(info).infoString(key);
}

} // namespace MainBundleInfo
